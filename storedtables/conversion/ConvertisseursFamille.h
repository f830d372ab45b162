#pragma once
// What the reader of the guardians of older bases leaves for the readers after it: for each old
// guardian ident, whether the guardian accepts e-mail from teachers (the links of pupils to
// guardians of the marks product before 12 take it). Registered by the guardians' factory under
// "ResponsableAccepteEMailProf".

#include "data/persistence/DictionnaireConvertisseurs.h"

#include <unordered_map>

class TConvertisseurRespAccepteEMailProf : public TObject {
    TLX_CLASS(TConvertisseurRespAccepteEMailProf, TObject)
public:
    // A second record of the same guardian replaces the first.
    void AjouterTranslation(uint32_t AAncienResponsable, bool AAccepte) { FAccepte[AAncienResponsable] = AAccepte; }
    // False for a guardian never recorded.
    bool Translater(uint32_t AAncienResponsable) const {
        const auto it = FAccepte.find(AAncienResponsable);
        return it != FAccepte.end() && it->second;
    }

private:
    std::unordered_map<uint32_t, bool> FAccepte;
};

namespace convertisseurs_famille {
inline constexpr const char16_t* SResponsableAccepteEMailProf = u"ResponsableAccepteEMailProf";
} // namespace convertisseurs_famille
