/*
 * Flattens a slide's animation tree into a list of effects in tree order. MainSequence finds the
 * root's child marked as the main sequence and hands it to Collect, which walks down until
 * ReadUserData reports a preset, the sign of an effect. ReadEffect then gathers target, timing,
 * iteration and sound from that node and its direct children. An effect for which no shape is
 * found is dropped.
 */
#include "platform/office/impress/main_sequence.h"

#include <com/sun/star/animations/XAnimate.hpp>
#include <com/sun/star/animations/XAnimationNode.hpp>
#include <com/sun/star/animations/XAnimationNodeSupplier.hpp>
#include <com/sun/star/animations/XAudio.hpp>
#include <com/sun/star/animations/XIterateContainer.hpp>
#include <com/sun/star/beans/NamedValue.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/presentation/EffectNodeType.hpp>
#include <com/sun/star/presentation/ParagraphTarget.hpp>

#include "platform/office/impress/uno_values.h"
#include "platform/office/uno/uno_convert.h"

using css::animations::XAnimationNode;
using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY;

namespace office::impress {

namespace {

std::vector<Reference<XAnimationNode>> Children(const Reference<XAnimationNode>& node) {
    std::vector<Reference<XAnimationNode>> out;
    Reference<css::container::XEnumerationAccess> access(node, UNO_QUERY);
    // A node that cannot be enumerated is a leaf and gives an empty list, so callers may pass
    // nodes of different kinds without checking.
    if (!access.is()) return out;
    Reference<css::container::XEnumeration> e = access->createEnumeration();
    while (e.is() && e->hasMoreElements()) {
        Reference<XAnimationNode> child(e->nextElement(), UNO_QUERY);
        if (child.is()) out.push_back(child);
    }
    return out;
}

struct UserData {
    std::int32_t nodeType = -1;
    std::int32_t presetClass = 0;
    std::string presetId, presetSubType;
    bool effect = false;  // an effect container (it carries a preset)
};

UserData ReadUserData(const Reference<XAnimationNode>& node) {
    UserData u;
    for (const css::beans::NamedValue& v : node->getUserData()) {
        if (v.Name == "node-type") {
            u.nodeType = AnyInt(v.Value, -1);
        } else if (v.Name == "preset-class") {
            u.presetClass = AnyInt(v.Value);
            // A preset class or a preset id is enough to mark an effect. The node type is not,
            // because sequences and groups carry one as well.
            u.effect = true;
        } else if (v.Name == "preset-id") {
            u.presetId = uno::ToUtf8(AnyString(v.Value));
            u.effect = true;
        } else if (v.Name == "preset-sub-type") {
            u.presetSubType = uno::ToUtf8(AnyString(v.Value));
        }
    }
    return u;
}

// Sets the effect's target from a node's Target (a shape or a paragraph).
bool TakeTarget(ShapeEffect& e, const Any& target) {
    css::presentation::ParagraphTarget para;
    // A paragraph target is a struct and not an interface, so the query for a shape further down
    // would fail on it.
    if (target >>= para) {
        e.shape = para.Shape;
        e.paragraph = para.Paragraph;
        return e.shape.is();
    }
    Reference<css::drawing::XShape> shape(target, UNO_QUERY);
    // Returning false leaves the search open, and ReadEffect goes on to the next child that may
    // name a target.
    if (!shape.is()) return false;
    e.shape = shape;
    return true;
}

ShapeEffect ReadEffect(const Reference<XAnimationNode>& node, const UserData& u) {
    ShapeEffect e;
    e.nodeType = u.nodeType;
    e.presetClass = u.presetClass;
    e.presetId = u.presetId;
    e.presetSubType = u.presetSubType;
    e.begin = AnyDouble(node->getBegin());
    bool haveTarget = false;
    // A text animated word by word or letter by letter is an iteration that
    // is itself the effect.
    Reference<css::animations::XIterateContainer> self(node, UNO_QUERY);
    // The node's own target is read before the children, and once one is found theirs are ignored.
    if (self.is()) {
        haveTarget = TakeTarget(e, self->getTarget());
        e.iterateType = self->getIterateType();
        e.subItem = self->getSubItem();
    }
    for (const Reference<XAnimationNode>& child : Children(node)) {
        Reference<css::animations::XAudio> audio(child, UNO_QUERY);
        if (audio.is()) {
            e.soundUrl = uno::ToUtf8(AnyString(audio->getSource()));
            continue;
        }
        Reference<css::animations::XIterateContainer> iterate(child, UNO_QUERY);
        if (iterate.is()) {
            if (!haveTarget) haveTarget = TakeTarget(e, iterate->getTarget());
            // Iteration type and sub-item are taken from the iterating child even when the target
            // is already known.
            e.iterateType = iterate->getIterateType();
            e.subItem = iterate->getSubItem();
            continue;
        }
        Reference<css::animations::XAnimate> animate(child, UNO_QUERY);
        // Target, sub-item and duration are settled by the first animating child with a usable
        // target; those after it are passed over.
        if (animate.is() && !haveTarget) {
            haveTarget = TakeTarget(e, animate->getTarget());
            e.subItem = animate->getSubItem();
            e.duration = AnyDouble(child->getDuration());
        }
    }
    return e;
}

// Depth 0 is the main sequence itself, so nodes seven levels down are the last to be looked at.
// The limit also bounds the recursion.
void Collect(const Reference<XAnimationNode>& node, std::vector<ShapeEffect>& out, int depth) {
    // The main sequence nests click groups, then groups of effects that run
    // together, then the effects; a few levels more are tolerated.
    if (depth > 6) return;
    // Remembers where this group begins in the shared list. If three effects are already there and
    // the group opens with a sound, 3 > 3 is false and the sound is not given to the last effect
    // of an earlier group.
    const std::size_t first = out.size();
    for (const Reference<XAnimationNode>& child : Children(node)) {
        const UserData u = ReadUserData(child);
        if (u.effect) {
            ShapeEffect e = ReadEffect(child, u);
            if (e.shape.is()) out.push_back(std::move(e));
            // The children of an effect were already handled by ReadEffect; going down into them
            // here would treat its parts as further groups.
            continue;
        }
        // A .ppt reloads an effect's sound as a sound of its own beside the
        // effect: it belongs to the effect before it.
        Reference<css::animations::XAudio> audio(child, UNO_QUERY);
        if (audio.is()) {
            // A sound the effect already has is kept, so of several sounds in a row the first
            // counts.
            if (out.size() > first && out.back().soundUrl.empty())
                out.back().soundUrl = uno::ToUtf8(AnyString(audio->getSource()));
            continue;
        }
        // Each group is finished before its next sibling, which keeps the list in tree order.
        Collect(child, out, depth + 1);
    }
}

}  // namespace

// Returns an empty list when the page has no animations or no main sequence.
std::vector<ShapeEffect> MainSequence(const Reference<css::drawing::XDrawPage>& page) {
    std::vector<ShapeEffect> out;
    Reference<css::animations::XAnimationNodeSupplier> supplier(page, UNO_QUERY);
    if (!supplier.is()) return out;
    Reference<XAnimationNode> root = supplier->getAnimationNode();
    if (!root.is()) return out;
    for (const Reference<XAnimationNode>& child : Children(root)) {
        // Other children of the root, such as interactive sequences started by clicking a shape,
        // are left out, and the search ends at the first main sequence.
        if (ReadUserData(child).nodeType == css::presentation::EffectNodeType::MAIN_SEQUENCE) {
            Collect(child, out, 0);
            break;
        }
    }
    return out;
}

}  // namespace office::impress
