#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace PYM {

/// Three numbers for each vertex, normal and face.
struct Mesh {
    std::vector<float> vertices;
    std::vector<double> normals;  ///< As many as there are vertices.
    std::vector<int32_t> indices;
};

/// Decodes the bytes of a mesh file as PYMMeshRead describes it. Nothing when they are damaged.
std::optional<Mesh> ParseMesh(std::string_view bytes, bool compressed, bool text);

}  // namespace PYM
