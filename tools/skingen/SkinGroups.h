#pragma once
// The picture groups the generator writes, one file each. Each writes its pictures at the
// writer's scale; the generator runs them once per scale.

#include <QImage>

#include "SkinStyle.h"
#include "SkinWriter.h"

void WriteTilePictures(const SkinWriter& out);  // but18, but12
void WriteMainWindowPictures(const SkinWriter& out);  // background, menu overlay, drop-downs, icon
void WritePagePictures(const SkinWriter& out);  // list and editor pages with their overlays
void WriteMessageBoxPictures(const SkinWriter& out);  // box, icons, buttons
void WriteDialogPictures(const SkinWriter& out);  // package, board-name, go-to, find and about faces
void WriteSaveIndicator(const SkinWriter& out);  // the animated GIF
void WriteHelpFile(const SkinWriter& out);  // Pomoc/index.htm and its pictures

// Whole pictures that other groups reuse (the help file shows them), at `scale` device pixels
// per pixel.
QImage RenderMainBackground(Lang lang, int scale);
QImage RenderListPage(Lang lang, int scale);
QImage RenderEditorPage(Lang lang, int scale);
