#pragma once
// The error the picture decoders raise for data they cannot turn into an image.

#include <stdexcept>
#include <string>

class ImageDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
