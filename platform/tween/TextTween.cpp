#include "platform/tween/TextTween.h"

#include <cmath>
#include <vector>

#include "platform/tween/TweenManager.h"

namespace tween {
namespace {

// Byte offsets where each visible character ends; tags ride with the
// character after them.
std::vector<size_t> CharacterEnds(const std::string& s, bool richText) {
    std::vector<size_t> ends;
    size_t i = 0;
    while (i < s.size()) {
        if (richText && s[i] == '<') {
            size_t close = s.find('>', i);
            if (close != std::string::npos) {
                i = close + 1;
                continue;
            }
        }
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        i = std::min(i + len, s.size());
        ends.push_back(i);
    }
    return ends;
}

class TextTweener : public Tween {
public:
    TextTweener(std::function<std::string()> getter, std::function<void(const std::string&)> setter, std::string end,
                float duration, bool richText)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(std::move(end)), rich_(richText) {}

protected:
    void Startup() override { start_ = getter_(); }
    void Render(double, double to, bool) override {
        float linear = Duration() > 0 ? static_cast<float>(to / Duration()) : 1.f;
        setter_(TextAt(start_, end_, Evaluate(ease(), linear), rich_));
    }

private:
    std::function<std::string()> getter_;
    std::function<void(const std::string&)> setter_;
    std::string start_, end_;
    bool rich_;
};

}  // namespace

std::string TextAt(const std::string& start, const std::string& end, float progress, bool richText) {
    auto endChars = CharacterEnds(end, richText);
    if (progress >= 1) return end;
    size_t shown = static_cast<size_t>(std::lround(std::max(progress, 0.f) * endChars.size()));
    std::string out = shown == 0 ? std::string() : end.substr(0, endChars[shown - 1]);
    auto startChars = CharacterEnds(start, richText);
    if (shown < startChars.size()) out += start.substr(shown == 0 ? 0 : startChars[shown - 1]);
    return out;
}

TweenPtr DOTextTo(std::function<std::string()> getter, std::function<void(const std::string&)> setter, std::string end,
                  float duration, bool richText, engine::Object* target) {
    auto t = std::make_shared<TextTweener>(std::move(getter), std::move(setter), std::move(end), duration, richText);
    t->SetTarget(target);
    TweenManager::Get().Add(t);
    return t;
}

}  // namespace tween
