/*
 * The two atomic flags carry the whole exchange: while holding_ is set a termination query is
 * refused by throwing, and notifyTermination records the announced end.
 */
#include "platform/office/uno/termination_veto.h"

#include <com/sun/star/frame/TerminationVetoException.hpp>

namespace office::uno {

void TerminationVeto::queryTermination(const css::lang::EventObject&) {
    if (holding_) throw css::frame::TerminationVetoException();
}

void TerminationVeto::notifyTermination(const css::lang::EventObject&) { terminating_ = true; }

void TerminationVeto::disposing(const css::lang::EventObject&) {}

}  // namespace office::uno
