#include "foundation/options/OptionsCommunProduits.h"

TLX_CLASS_IMPL(TOptionsWrapperCommunProduits)

TypeOptionsCommunProduits OptionsCommunProduits;

TOptionsWrapperCommunProduits::TOptionsWrapperCommunProduits() {
    Initialiser(&OptionsCommunProduits, TypeOptionsCommunProduits{});
}
