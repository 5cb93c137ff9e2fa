/*
 * Registers this bridge as a listener of the document for its whole lifetime and unregisters it on
 * destruction.
 */
#include "gui/views/DocumentSignals.h"

#include "core/document/PackageDocument.h"

DocumentSignals::DocumentSignals(PackageDocument& document, QObject* parent) : QObject(parent), document_(document)
{
    document_.AddListener(*this);
}

DocumentSignals::~DocumentSignals()
{
    document_.RemoveListener(*this);
}
