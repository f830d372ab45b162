// The competence reference file: the input as "competences.xml" (on /dev/shm) read by the
// importer's factory (size, depth and text limits, no document type), then merged into an
// empty school base down to the sub-items and purged, then merged again in mode 1.

#include "fuzz/CibleFuzz.h"
#include "fuzz/FichierFuzz.h"
#include "storedtables/conversion/ImportateurCompetences.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "storedtables/tests/ReferentielCompetencesEssai.h"

extern "C" int TLX_FUZZ_ENTREE(competences_xml)(const uint8_t* AData, size_t ATaille) {
    const std::filesystem::path chemin = DossierFuzz() / "competences.xml";
    EcrireFichier(chemin, AData, ATaille);
    TImportateurCompetenceFactrory::SetFichier(FromUtf8(chemin.string()));
    {
        TCoupleBrvEssai couple;
        try {
            if (TImportateurCompetences* importateur =
                    TImportateurCompetenceFactrory::GetImportateurCompetence(couple.BaseXi.get(), false, true)) {
                importateur->ImporterReferentiel(3, true, 0);
                importateur->ImporterReferentiel(3, true, 1);
            }
        } catch (const Exception&) {
        }
        TImportateurCompetenceFactrory::Liberer();
    }
    return 0;
}

// The test writer's reference, and variants: sub-items without codes only, a pillar that is not
// national, a placement at an unknown stage, an empty reference.
void TLX_FUZZ_GRAINES(competences_xml)(std::vector<TGraine>& AGraines) {
    using namespace referentiel_essai;
    auto graine = [&](const std::string& ANom, const TReferentielEssai& AReferentiel) {
        const std::string octets = EcrireReferentielEssai(AReferentiel);
        AGraines.push_back({ANom, TBytes(octets.begin(), octets.end())});
    };
    graine("referentiel", ReferentielEssai());
    TReferentielEssai sansCodes = ReferentielEssai();
    for (TPilierEssai& p : sansCodes.Piliers)
        for (TSousItemEssai& s : p.Placements[0].Elements[0].Competences[0].SousItems) s.Code.reset();
    graine("sans-codes", sansCodes);
    TReferentielEssai autre = ReferentielEssai();
    autre.Piliers[0].Code = u"P9";
    autre.Piliers[1].Placements[0].Palier = u"P7";
    graine("pilier-local-palier-inconnu", autre);
    graine("vide", TReferentielEssai{});
}
