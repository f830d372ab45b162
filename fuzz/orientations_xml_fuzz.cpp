// The orientation nomenclature file: the input as "Orientations.xml" (on /dev/shm) read by the
// loader (size, depth and text limits, no document type) into a new school base, then loaded
// again over what the first load made.

#include "fuzz/CibleFuzz.h"
#include "fuzz/FichierFuzz.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "storedtables/tests/NomenclatureOrientationsEssai.h"

extern "C" int TLX_FUZZ_ENTREE(orientations_xml)(const uint8_t* AData, size_t ATaille) {
    const std::filesystem::path chemin = DossierFuzz() / "Orientations.xml";
    EcrireFichier(chemin, AData, ATaille);
    TNomenclatureOrientations::SetFichier(FromUtf8(chemin.string()));
    {
        // The new base's manager of orientations loads the file; the loader never raises.
        TCoupleBrvEssai couple;
        couple.Net->InitialiserBaseVide({}, false);
        ChargerNomenclatureOrientations(couple.BaseXi.get());
    }
    return 0;
}

// The test writer's nomenclature, and variants: an empty one, one level without orientations,
// an orientation without speciality, nature or cycle.
void TLX_FUZZ_GRAINES(orientations_xml)(std::vector<TGraine>& AGraines) {
    using namespace nomenclature_essai;
    auto graine = [&](const std::string& ANom, const TNomenclatureEssai& ANomenclature) {
        const std::string octets = EcrireNomenclatureEssai(ANomenclature);
        AGraines.push_back({ANom, TBytes(octets.begin(), octets.end())});
    };
    graine("nomenclature", NomenclatureEssai());
    graine("vide", TNomenclatureEssai{});
    graine("niveau-seul", TNomenclatureEssai{{{u"3EME", {}}}});
    graine("orientation-nue", TNomenclatureEssai{{{u"3EME", {{u"CAP", u"", u"", {}}}}}});
}
