#include "shell/samplecatalogue.h"

#include "platform/db/database.h"

namespace shell {

bool isSampleCatalogue(const db::Connection &cnn)
{
    const QByteArray digest = cnn.openedDigest();
    // Compares lowercase hexadecimal with the build's digest; without a digest the answer is
    // false.
    return !digest.isEmpty() && digest.toHex() == QByteArrayView(sampleCatalogueDigest);
}

} // namespace shell
