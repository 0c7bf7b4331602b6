/*
 * Compiles shader programs from asset files, fills buffers and textures, describes vertex inputs,
 * sets up framebuffers and issues the triangle draws. GL calls act on whatever is bound, so
 * uploads and setup here bind their own object first and leave it bound. The uniform setters and
 * draw functions do not: the caller has to put the program in use and bind the vertex array
 * beforehand. Shaders that fail to compile or link throw DataError, and an incomplete framebuffer
 * throws FatalError.
 */
#include "engine/render/Gpu.h"

#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"
#include "engine/render/FrameStats.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <string>

namespace Vantor::Engine::Gpu {

namespace {

// Fits glDeleteShader, which takes one id by value, to the count and pointer that Name passes. A
// moved-from Name passes id 0, which GL ignores.
void DeleteShader(GLsizei, const GLuint* id)
{
    glDeleteShader(*id);
}

void DeleteProgram(GLsizei, const GLuint* id)
{
    glDeleteProgram(*id);
}

[[noreturn]] void FailWithLog(std::string_view file, GLuint object, decltype(glGetShaderInfoLog) readLog)
{
    // Zero-filled, so the text ends properly even if GL writes nothing. A longer log is cut at 511
    // characters, and only its first line reaches the message; without a line break, the whole
    // text does.
    std::array<char, 512> log{};
    readLog(object, log.size(), nullptr, log.data());
    const std::string_view text = log.data();
    throw DataError(fmt::format("{}: {}", file, text.substr(0, text.find('\n'))));
}

Name Compile(GLenum stage, const std::string& file)
{
    const std::string source = "#version 300 es\nprecision highp float;\n#line 1\n" + Assets::Read(file);
    const char* text = source.c_str();
    Name shader(glCreateShader(stage), DeleteShader);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled)
        FailWithLog(file, shader, glGetShaderInfoLog);
    return shader;
}

void CountDraw(std::size_t corners)
{
    FrameStats& stats = World::Use<FrameStats>();
    ++stats.drawCalls;
    // Three corners make a triangle: 36 indices drawn for 10 instances arrive as 360 corners and
    // count as 120 triangles, but as one draw call.
    stats.triangles += static_cast<int>(corners / 3);
}

} // namespace

Shader::Shader(std::string_view name) : program(glCreateProgram(), DeleteProgram)
{
    const std::string path = fmt::format("shaders/{}", name);
    // The temporary Name deletes its shader when the statement ends. GL only marks an attached
    // shader for deletion, so it survives for linking and goes with the program.
    glAttachShader(program, Compile(GL_VERTEX_SHADER, path + ".vert"));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, path + ".frag"));
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked)
        FailWithLog(path, program, glGetProgramInfoLog);
}

// As in the other overloads, a name that is not an active uniform gives location -1, which GL
// ignores silently. The location is looked up again on every call.
void Shader::Set(const char* uniform, int value) const
{
    glUniform1i(glGetUniformLocation(program, uniform), value);
}

void Shader::Set(const char* uniform, float value) const
{
    glUniform1f(glGetUniformLocation(program, uniform), value);
}

void Shader::Set(const char* uniform, Vec2 value) const
{
    glUniform2f(glGetUniformLocation(program, uniform), value.x, value.y);
}

void Shader::Set(const char* uniform, Vec3 value) const
{
    glUniform3f(glGetUniformLocation(program, uniform), value.x, value.y, value.z);
}

void Shader::Set(const char* uniform, Color value) const
{
    glUniform4f(glGetUniformLocation(program, uniform), value.r, value.g, value.b, value.a);
}

void Shader::Set(const char* uniform, const Mat4& value) const
{
    // GL_FALSE means no transposing: the matrix is already stored column by column, as GL expects.
    glUniformMatrix4fv(glGetUniformLocation(program, uniform), 1, GL_FALSE, &value[0][0]);
}

void Shader::BindBlock(const char* block, GLuint binding) const
{
    glUniformBlockBinding(program, glGetUniformBlockIndex(program, block), binding);
}

void Buffer::UploadBytes(std::span<const std::byte> bytes)
{
    Bind();
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

void VertexArray::Describe(const Buffer& vertices, std::size_t stride, std::initializer_list<Attribute> attributes)
{
    // Both bindings matter: glVertexAttribPointer records the buffer bound to GL_ARRAY_BUFFER in
    // the vertex array that is bound.
    Bind();
    vertices.Bind();
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Only unsigned bytes are normalised, so a byte of 255 reaches the shader as 1.0, while an
        // unsigned short of 7 arrives as 7.0.
        glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.type == GL_UNSIGNED_BYTE,
                              static_cast<GLsizei>(stride),
                              // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset in a pointer
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

Texture::Texture(PixelSize size, GLint wrap) : size(size)
{
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter expects mipmaps, and this texture has only level 0. Without
    // this line it would be incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

Texture::Texture(const Bitmap& bitmap, GLint wrap) : Texture(bitmap.size, wrap)
{
    Write({0, 0}, bitmap);
}

void Texture::Bind(GLuint unit) const
{
    // The unit stays active afterwards, so later texture calls act on it.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

void Texture::Write(PixelSize corner, const Bitmap& bitmap)
{
    // Takes over unit 0, whatever was bound there before. The bitmap has to fit inside the texture
    // at that corner, or GL rejects the write.
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

RenderTarget::RenderTarget(PixelSize size) : picture(size)
{
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    // Attachments go to the bound framebuffer, so this comes before them. Drawing stays directed
    // here after construction.
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw FatalError(fmt::format("the graphics driver cannot draw a picture of {}x{}", size.x, size.y));
}

void RenderTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, Size().x, Size().y);
}

Bitmap RenderTarget::Read() const
{
    Bitmap bitmap(Size());
    const auto [width, height] = std::pair(Size().x, Size().y);
    // Binds for reading only, so drawing continues into the target it had.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL returns the bottom row first, so rows trade places around the middle. With a height of 5,
    // rows 0 and 4 swap, then 1 and 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + width, &bitmap.At(0, height - 1 - y));
    return bitmap;
}

void DrawTriangles(std::size_t firstVertex, std::size_t vertexCount)
{
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(firstVertex), static_cast<GLsizei>(vertexCount));
    CountDraw(vertexCount);
}

void DrawIndexed(std::size_t firstIndex, std::size_t indexCount, std::size_t instances)
{
    // The offset is in bytes: a first index of 6 becomes 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset in a pointer
                            reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)),
                            static_cast<GLsizei>(instances));
    CountDraw(indexCount * instances);
}

} // namespace Vantor::Engine::Gpu
