#include "verification/tables/IdentiteSansBlancs.h"

#include "foundation/rtl/Format.h"

void TIdentiteSansBlancs::Rendre(String& ANom, String& APrenom,
                                 const std::function<bool(const String& ANom, const String& APrenom)>& ALibre) {
    ANom = Trim(ANom);
    APrenom = Trim(APrenom);
    String suffixe;
    for (int32_t essai = 1; essai <= 100 && !ALibre(ANom + suffixe, APrenom + suffixe); ++essai)
        suffixe = Format(u"_%d", essai);
    ANom += suffixe;
    APrenom += suffixe;
}
