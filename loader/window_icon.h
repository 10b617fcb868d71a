#pragma once

#include <FL/Fl_RGB_Image.H>
#include <memory>

// The launcher's window icon, drawn at `size` x `size` pixels: a sun-yellow badge with a "Z".
std::unique_ptr<Fl_RGB_Image> MakeWindowIcon(int size);
