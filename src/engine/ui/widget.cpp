/*
 * Finds the object's element, or adds one where there is none, and keeps it for later calls.
 */
#include "engine/ui/widget.h"

#include "engine/scene/schema.h"

namespace fennick {

void Widget::Describe(Schema<Widget>& schema) {
    schema.Order(kEngineOrder);
    schema.AfterLoad(&Widget::GetElement);
}

Element& Widget::GetElement() const {
    if (!element) element = Find<Element>();
    if (!element) element = Object().Add<Element>();
    return *element;
}

}  // namespace fennick
