#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace fennick {

class Button;
class ReadableObject;

/// A panel of pages, one of which shows at a time.
class ReadableMessage : public Component {
public:
    static void Describe(Schema<ReadableMessage>& schema);

    /// A name with no page hides the one that showed and shows nothing.
    void Display(const std::string& id);
    void Close();

    std::map<std::string, Ref<SceneObject>> dictContents;

private:
    Ref<SceneObject> currentContent;
};

/// The same for hints, which the scene opens.
class ReadableHint : public Component {
public:
    static void Describe(Schema<ReadableHint>& schema);

    void Display(const std::string& id);
    void Close();

    std::map<std::string, Ref<SceneObject>> dictContents;

private:
    Ref<SceneObject> currentContent;
};

/// Shows what the pet is reading, and puts the thing back when the page is closed.
class ReadableLibrarian : public Component {
public:
    static inline Ref<ReadableLibrarian> Instance;

    static void Describe(Schema<ReadableLibrarian>& schema);

    void OpenMessage(const Ref<ReadableObject>& readableObject);
    void Close();
    void ToggleButtonClose(bool isOn);

    Ref<ReadableMessage> readableMessage;
    Ref<Button> btnClose;

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;

    Ref<ReadableObject> currentReadable;
};

}  // namespace fennick
