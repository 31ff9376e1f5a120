# Writes OUTPUT, a source that holds the SHA-1 of DATABASE, the sample catalogue the build wrote:
# the program tells that file from any other catalogue by it.
file(SHA1 "${DATABASE}" digest)
file(WRITE "${OUTPUT}" "// Written by the build: the SHA-1 of the sample catalogue it wrote.\n#include \"shell/samplecatalogue.h\"\n\nconst char *const shell::sampleCatalogueDigest = \"${digest}\";\n")
