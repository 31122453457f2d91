// The implementations of the stb libraries the engine uses. On the desktop they come compiled
// in Debian's libstb; the web build compiles them from the same headers here.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
