#pragma once
// The option set of the library options (product/OptionsLibrairies.h), "Options Librairies".

#include "foundation/options/OptionsWrapperRTTI.h"

class TOptionsWrapperLibrairies : public TOptionsWrapperRTTI<TypeOptionsLibrairies> {
    TLX_CLASS(TOptionsWrapperLibrairies, TOptionsWrapperRTTI<TypeOptionsLibrairies>)
public:
    TOptionsWrapperLibrairies();
};
