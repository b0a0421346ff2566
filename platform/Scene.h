#pragma once

#include "platform/Service.h"
#include "platform/Widgets.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

/// The one scene, by the names that its QML gives. A name that is missing, given twice or of the wrong kind throws an
/// error that names it.
class Scene : public Service<Scene> {
public:
    using Translator = std::function<std::string(const std::string& key)>;

    virtual Node node(std::string_view name) = 0;
    Graphic graphic(std::string_view name) { return Graphic(node(name)); }
    Image image(std::string_view name) { return Image(node(name)); }
    Text text(std::string_view name) { return Text(node(name)); }
    Button button(std::string_view name) { return Button(node(name)); }
    Toggle toggle(std::string_view name) { return Toggle(node(name)); }
    Slider slider(std::string_view name) { return Slider(node(name)); }
    InputField inputField(std::string_view name) { return InputField(node(name)); }
    ScrollView scrollView(std::string_view name) { return ScrollView(node(name)); }
    Particles particles(std::string_view name) { return Particles(node(name)); }
    Template prototype(std::string_view name) { return Template(node(name)); }
    Animator animator(std::string_view name) { return Animator(node(name)); }

    /// Components wake in the order in which they were added, once the whole scene is wired.
    template <class T>
    T& add(std::string_view name, typename T::View view) {
        return node(name).add<T>(std::move(view));
    }
    template <class T>
    T& add(std::string_view name) {
        return node(name).add<T>();
    }
    /// A component that has been added already.
    template <class T>
    T& component(std::string_view name) {
        if (T* found = node(name).component<T>())
            return *found;
        throw std::runtime_error("\"" + std::string(name) + "\" lacks a component: " + __PRETTY_FUNCTION__);
    }

    /// A colour of the theme, such as "gold".
    virtual Color color(const char* token) = 0;

    /// Every label there is, active or not.
    virtual std::vector<Text> texts() = 0;
    /// Fills the labels that have an enabled binding and the controls' accessible names, now and in later copies.
    /// Call it again when the table has changed.
    virtual void setTranslator(Translator translator) = 0;
    /// Mirrors the rows that carry text, for a language that is read from the right.
    virtual void setMirrored(bool mirrored) = 0;
};
