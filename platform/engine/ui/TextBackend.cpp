#include "platform/engine/ui/TextBackend.h"

#include "platform/engine/ui/Utf8.h"

namespace engine {
namespace {

// Fixed advances: full width for East Asian characters, about half for others.
class EstimateTextBackend final : public TextBackend {
public:
    float MeasureWidth(std::string_view utf8, float size) override {
        float w = 0;
        for (char32_t c : DecodeUtf8(utf8)) w += IsWideCodepoint(c) ? size : c == U' ' ? size * 0.3f : size * 0.55f;
        return w;
    }
    float LineHeight(float size) override { return size * 1.2f; }
    TexturePtr RenderRun(std::string_view, int) override { return nullptr; }
};

EstimateTextBackend g_estimate;
TextBackend* g_installed = nullptr;  // owned by the renderer that installed it
unsigned g_generation = 1;

}  // namespace

TextBackend& TextBackend::Get() { return g_installed ? *g_installed : g_estimate; }
void TextBackend::Install(TextBackend* backend) {
    g_installed = backend;
    ++g_generation;
}
void TextBackend::Uninstall(TextBackend* backend) {
    if (g_installed != backend) return;
    g_installed = nullptr;
    ++g_generation;
}
unsigned TextBackend::generation() { return g_generation; }

}  // namespace engine
