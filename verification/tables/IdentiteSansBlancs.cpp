#include "verification/tables/IdentiteSansBlancs.h"

#include "foundation/rtl/Format.h"

bool TIdentiteSansBlancs::AvecBlancs(std::initializer_list<const String*> ATextes) {
    for (const String* texte : ATextes)
        if (Trim(*texte) != *texte) return true;
    return false;
}

void TIdentiteSansBlancs::Rendre(std::initializer_list<String*> ATextes,
                                 const std::function<bool(const String& ASuffixe)>& ALibre, int32_t ADernier) {
    for (String* texte : ATextes) *texte = Trim(*texte);
    String suffixe;
    for (int32_t essai = 1; essai <= ADernier && !ALibre(suffixe); ++essai) suffixe = Format(u"_%d", essai);
    for (String* texte : ATextes) *texte += suffixe;
}
