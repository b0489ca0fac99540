#pragma once

#include <string>
#include <vector>

// A small edge network for the tests, in the model folder's form: "param-add-g" (the network
// description) and "param-add-m" (its weights), each enciphered with the library's key. Its edge
// map is the local brightness range of each pixel's 3 x 3 neighbourhood, so every sharp step in
// the picture becomes a two-pixel line; a Crop layer centres it back to the input's size.
namespace PaperFrameTestModel {

const std::string& defaultKey();
std::string networkDescription();
std::vector<char> networkWeights();
// AES-128-CBC with a random IV in front, as the library reads it.
std::vector<char> encrypt(const std::vector<char>& plain, const std::string& key = defaultKey());
// Writes both files into the folder (which must exist).
void write(const std::string& folder, const std::string& key = defaultKey());
void writeFile(const std::string& path, const std::vector<char>& bytes);

} // namespace PaperFrameTestModel
