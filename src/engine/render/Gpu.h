#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

/// Owners of OpenGL ES objects, for the engine's source files only. Each needs a live Window from its construction
/// to its destruction, so they belong to world services that are first used while drawing.
namespace Vantor::Engine::Gpu {

/// The name of one GL object, deleted along with its owner.
class Name {
public:
    using Delete = void (*)(GLsizei, const GLuint*);

    Name(void (*generate)(GLsizei, GLuint*), Delete remove) : remove(remove) { generate(1, &id); }
    Name(GLuint id, Delete remove) : id(id), remove(remove) {}
    Name(Name&& other) noexcept : id(std::exchange(other.id, 0)), remove(other.remove) {}
    ~Name() { remove(1, &id); }

    Name& operator=(Name&& other) noexcept
    {
        std::swap(id, other.id);
        std::swap(remove, other.remove);
        return *this;
    }

    operator GLuint() const { return id; }

private:
    GLuint id = 0;
    Delete remove;
};

/// The program made of assets/shaders/NAME.vert and NAME.frag, which leave out the version line.
class Shader {
public:
    explicit Shader(std::string_view name);

    void Use() const { glUseProgram(program); }

    // These set a uniform of the program in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Color value) const;
    void Set(const char* uniform, const Mat4& value) const;

    /// Makes a uniform block read the buffer at that binding point.
    void BindBlock(const char* block, GLuint binding) const;

private:
    Name program;
};

/// Vertices, indices or uniforms on the GPU.
class Buffer {
public:
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER, GLenum usage = GL_STREAM_DRAW) : target(target), usage(usage) {}

    void Bind() const { glBindBuffer(target, name); }
    GLuint Id() const { return name; }

    /// Replaces the content. An index buffer attaches itself to the vertex array that is bound.
    template <class List>
    void Upload(const List& items)
    {
        UploadBytes(std::as_bytes(std::span(items)));
    }

private:
    void UploadBytes(std::span<const std::byte> bytes);

    Name name{glGenBuffers, glDeleteBuffers};
    GLenum target;
    GLenum usage;
};

/// One field of a vertex. The shader reads every type as floats: unsigned bytes from 0 to 1, others as they are.
struct Attribute {
    GLint count;
    GLenum type;
    std::size_t offset;
};

/// How a shader's inputs are laid out in buffers.
class VertexArray {
public:
    void Bind() const { glBindVertexArray(name); }

    /// Gives the attributes the locations 0, 1, 2 and so on, and leaves this array bound.
    void Describe(const Buffer& vertices, std::size_t stride, std::initializer_list<Attribute> attributes);

private:
    Name name{glGenVertexArrays, glDeleteVertexArrays};
};

/// An RGBA texture, filtered linearly. The first row of a bitmap lies at v = 0.
class Texture {
public:
    /// With undefined content.
    explicit Texture(PixelSize size, GLint wrap = GL_CLAMP_TO_EDGE);
    explicit Texture(const Bitmap& bitmap, GLint wrap = GL_CLAMP_TO_EDGE);

    void Bind(GLuint unit = 0) const;
    void Write(PixelSize corner, const Bitmap& bitmap);

    PixelSize Size() const { return size; }
    GLuint Id() const { return name; }

private:
    Name name{glGenTextures, glDeleteTextures};
    PixelSize size;
};

/// A picture with a depth buffer to draw into.
class RenderTarget {
public:
    explicit RenderTarget(PixelSize size);

    /// Directs drawing here, with a viewport that covers it.
    void Bind() const;
    Bitmap Read() const;

    PixelSize Size() const { return picture.Size(); }
    const Texture& Picture() const { return picture; }
    GLuint Id() const { return framebuffer; }

private:
    Texture picture;
    Name depth{glGenRenderbuffers, glDeleteRenderbuffers};
    Name framebuffer{glGenFramebuffers, glDeleteFramebuffers};
};

// Draw calls over the bound vertex array. They count themselves in the world's FrameStats.
void DrawTriangles(std::size_t firstVertex, std::size_t vertexCount);
/// Indices are 32 bits wide.
void DrawIndexed(std::size_t firstIndex, std::size_t indexCount, std::size_t instances = 1);

} // namespace Vantor::Engine::Gpu
