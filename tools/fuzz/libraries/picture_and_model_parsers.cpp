// The picture decoder and the glTF parser are header libraries. Compiled here, with the fuzzers' instrumentation, they
// take the place of the shared ones, so that a fuzzer sees how far into them an input goes.
#define STB_IMAGE_IMPLEMENTATION
#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>
