#pragma once

// Whether the catalogue the program opened is the sample it ships: the very file the build wrote
// from data/, byte for byte. Only then do the covers call the catalogue a sample; a changed copy
// of it, or any other catalogue, is not.

namespace db {
class Connection;
} // namespace db

namespace shell {

// The SHA-1 of the sample catalogue, in hexadecimal (written by the build).
extern const char *const sampleCatalogueDigest;

bool isSampleCatalogue(const db::Connection &cnn);

} // namespace shell
