// render: a contact sheet of every board as a PNG picture.

#include <QGuiApplication>
#include <QIODevice>
#include <QSysInfo>

#include <charconv>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <ostream>

#include "pack/Commands.h"
#include "pack/ContactSheet.h"
#include "pack/NameText.h"
#include "pack/PackageFiles.h"
#include "pack/RenderSyntax.h"

namespace {

constexpr int DefaultColumns = 5;
constexpr int MaxColumns = 100;

// Qt's notes about the platform (a missing runtime folder, say) mean nothing to a user of
// the tool; only critical messages get through while rendering.
void QuietQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qt_message_output(type, context, message);
}

// Captions need fonts, and fonts need a QGuiApplication. On Linux the offscreen platform gives
// one without a display; Windows' own platform needs none and has the system's fonts (the
// program folder holds no other platform). A caller that already runs one (a test, say) keeps
// its own.
class GuiForRendering {
public:
    GuiForRendering() : previousHandler_(qInstallMessageHandler(QuietQtMessages))
    {
        if (QSysInfo::productType() == QLatin1String("windows"))
            std::strcpy(platform_, "windows");
        if (!QCoreApplication::instance())
            app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    ~GuiForRendering()
    {
        app_.reset();
        qInstallMessageHandler(previousHandler_);
    }
    GuiForRendering(const GuiForRendering&) = delete;
    GuiForRendering& operator=(const GuiForRendering&) = delete;

private:
    char name_[12] = "brikko-pack";
    char platformOption_[10] = "-platform";
    char platform_[10] = "offscreen";
    char* argv_[4] = {name_, platformOption_, platform_, nullptr};
    int argc_ = 3;
    QtMessageHandler previousHandler_;
    std::unique_ptr<QGuiApplication> app_;
};

std::optional<int> ParseColumns(const std::optional<std::string>& text)
{
    if (!text)
        return DefaultColumns;
    int columns = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, columns);
    if (error != std::errc() || stop != end || columns < 1 || columns > MaxColumns)
        return std::nullopt;
    return columns;
}

// The PNG bytes in memory. A failed allocation ends the write as an error that libpng
// handles on its own way out, instead of a std::bad_alloc thrown through its C code, which
// would abort the program.
class PngBytes : public QIODevice {
public:
    std::string bytes;
    bool outOfMemory = false;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        try {
            bytes.append(data, static_cast<std::size_t>(size));
            return size;
        } catch (const std::bad_alloc&) {
            outOfMemory = true;
            return -1;
        }
    }
};

// Encoded in memory first, so that the file is written like every other output: whole or
// not at all, through links, never over a special file, with the system's reason on failure.
bool SavePng(const QImage& sheet, const std::string& path, ToolStreams& streams)
{
    PngBytes png;
    if (!png.open(QIODevice::WriteOnly) || !sheet.save(&png, "PNG") || png.outOfMemory) {
        if (png.outOfMemory)
            throw std::bad_alloc();
        streams.err << "brikko-pack render: cannot encode the sheet as a PNG picture\n";
        return false;
    }
    png.close();
    return WriteOutput(path, png.bytes, streams);
}

int RunRender(const ParsedArguments& args, ToolStreams& streams)
{
    const std::optional<int> columns = ParseColumns(args.Value("--columns"));
    if (!columns)
        return UsageError(RenderCommand().syntax, "--columns needs a whole number from 1 to " + std::to_string(MaxColumns),
                          streams);
    const std::string output = *args.Value("--output");
    if (!OutputSparesInput("render", args.operands[0], output, streams.err))
        return ExitFailure;
    LoadWarnings warnings;
    const std::optional<Package> package = ReadPackageFile(args.operands[0], streams.err, &warnings);
    if (!package)
        return ExitFailure;
    ReportUncleanPackage("render", args.operands[0], warnings, streams.err);
    if (package->boards.empty()) {
        streams.err << "brikko-pack render: " << PrintablePath(args.operands[0]) << ": the package holds no boards\n";
        return ExitFailure;
    }
    GuiForRendering gui;
    // Out of memory, drawing or encoding, is reported once by the tool (PackTool.cpp).
    QImage sheet;
    try {
        sheet = DrawContactSheet(*package, *columns);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        streams.err << "brikko-pack render: cannot draw the boards: " << PrintableText(e.what()) << '\n';
        return ExitFailure;
    }
    if (sheet.isNull()) {
        streams.err << "brikko-pack render: the sheet of " << package->boards.size()
                    << " boards is too large for one picture (more than " << MaxContactSheetPixels << " pixels)\n";
        return ExitFailure;
    }
    return SavePng(sheet, output, streams) ? ExitOk : ExitFailure;
}

}  // namespace

Command RenderCommand()
{
    return {RenderSyntax(), RunRender};
}
