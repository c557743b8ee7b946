/*
 * Prints a usage event to the console and records it under the tracking id, joining any label to
 * the action: "start" and "learn" give "start_learn".
 */
#include "shell/analytics.h"

#include "engine/console.h"

namespace zuve {

void Analytics::logEventFunc(const std::string& category, const std::string& action,
                             const std::optional<std::string>& label, const std::optional<std::string>& value) {
    printLine("Analytics: ", category, " --> ", action, " --> ", label.value_or("nil"), " --> ", value.value_or("nil"));
    tracker_.record(trackingId_, category, label ? action + "_" + *label : action);
}

}  // namespace zuve
