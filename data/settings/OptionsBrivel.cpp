#include "data/settings/OptionsBrivel.h"

TypeOptionsBrivel& OptionsBrivel() {
    static TypeOptionsBrivel options;
    return options;
}
