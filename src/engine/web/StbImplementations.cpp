// The implementations of the stb libraries the engine uses. On the desktop they come compiled
// in Debian's libstb; the web build compiles them from the same headers here.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
// stb_vorbis (its source is the header itself) for as long as the engine decodes OGG with it;
// once nothing calls it the linker leaves it out.
#include <stb_vorbis.h>
