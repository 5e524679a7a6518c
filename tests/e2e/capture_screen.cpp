// e2e_capture_screen FILE: the picture of the root window of the display in
// DISPLAY, as raw RGB bytes (three per pixel, rows top to bottom) in FILE.
// One process over Xlib, where a capture by an image converter costs tens of
// times as much; whole-program tests capture in every wait. The bytes go to
// FILE.part first and are renamed over FILE when whole, so a test never reads
// half a picture. Exit code 0 on success, 1 otherwise.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The shift that brings the top bit of MASK down to bit 7 of a byte.
int ShiftOf(unsigned long mask) {
  int top = 0;
  while (top < 64 && (mask >> top) > 1) top++;
  return top - 7;
}

unsigned char Channel(unsigned long pixel, unsigned long mask) {
  int shift = ShiftOf(mask);
  unsigned long value = pixel & mask;
  return static_cast<unsigned char>(shift >= 0 ? value >> shift : value << -shift);
}

std::vector<unsigned char> RootPicture(Display* display, int* ok) {
  Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  *ok = 0;
  if (!XGetWindowAttributes(display, root, &attributes)) return {};
  XImage* image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes,
                            ZPixmap);
  if (!image) return {};
  std::vector<unsigned char> rgb;
  rgb.reserve(static_cast<size_t>(attributes.width) * attributes.height * 3);
  for (int y = 0; y < attributes.height; y++) {
    for (int x = 0; x < attributes.width; x++) {
      unsigned long pixel = XGetPixel(image, x, y);
      rgb.push_back(Channel(pixel, image->red_mask));
      rgb.push_back(Channel(pixel, image->green_mask));
      rgb.push_back(Channel(pixel, image->blue_mask));
    }
  }
  XDestroyImage(image);
  *ok = 1;
  return rgb;
}

int WriteWhole(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::string part = path + ".part";
  FILE* file = fopen(part.c_str(), "wb");
  if (!file) return 0;
  bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  written = (fclose(file) == 0) && written;
  if (!written || rename(part.c_str(), path.c_str()) != 0) {
    remove(part.c_str());
    return 0;
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: e2e_capture_screen FILE\n");
    return 1;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  int ok = 0;
  std::vector<unsigned char> rgb = RootPicture(display, &ok);
  XCloseDisplay(display);
  return ok && WriteWhole(argv[1], rgb) ? 0 : 1;
}
