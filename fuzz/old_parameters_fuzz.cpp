// The parameter section of a school base written by the timetabling product before 20, read by
// the school base's file object: the first byte of the input chooses the version (even: 15,
// the raw record; odd: 19, the blocks of that time), the rest is the section.

#include "fuzz/CibleFuzz.h"
#include "storage/FichierParametresAnciens.h"
#include "storage/NetParametresBase.h"
#include "storage/tests/ParametresAnciensEssai.h"
#include "storage/parametres/NetParametresBrv.h"
#include "storedtables/tests/BaseBrvEssai.h"

#include "foundation/rtl/Encoding.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace {

TNetFichierParametresBrivel* FichierAnciensFuzz(TCoupleBrvEssai& ACouple, bool AAvant16) {
    ACouple.Net->SetProduitEcriture(PVQ_TLX);
    ACouple.Net->SetVersion(AAvant16 ? TypeVersion{15, 0, 0, 0} : TypeVersion{19, 0, 0, 0}, true);
    return ObjetDe<TNetFichierParametresBrivel>(ACouple.Net->Fichier());
}

} // namespace

extern "C" int TLX_FUZZ_ENTREE(old_parameters)(const uint8_t* AData, size_t ATaille) {
    if (ATaille == 0) return 0;
    TCoupleBrvEssai couple;
    TNetFichierParametresBrivel* fichier = FichierAnciensFuzz(couple, AData[0] % 2 == 0);
    TPointerStream flux(AData + 1, int64_t(ATaille - 1));
    TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false);
    try {
        ComPtr<IResultat> resultat;
        fichier->LireParametres(&formateur, resultat);
    } catch (const Exception&) {
    }
    return 0;
}

// A raw record of 15 with the base's own resources block, and the blocks of the base written
// in the order of 16 to 19.
void TLX_FUZZ_GRAINES(old_parameters)(std::vector<TGraine>& AGraines) {
    TCoupleBrvEssai couple;
    couple.Net->InitialiserBaseVide({}, false);
    TDictionnaireNetParametresBase& blocs =
        static_cast<TNetDonneeParametresBase*>(couple.Net->GetNetDonneeParNom(TNetDonneeParametresBase::cNom))
            ->Dictionnaire();
    auto ecrire = [&](std::span<const char16_t* const> ATags, uint8_t AVersion) {
        TMemoryStream flux;
        TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false);
        for (const char16_t* tag : ATags)
            if (TNetParametresBase* bloc = blocs.GetParametre(tag)) bloc->Ecrire(&formateur);
        TBytes octets{AVersion};
        const TBytes ecrits = Contenu(flux);
        octets.insert(octets.end(), ecrits.begin(), ecrits.end());
        return octets;
    };
    const char16_t* ressources[] = {u"RESS"};
    const TBytes blocRessources = ecrire(ressources, 0);
    TBytes avant16{0};
    const TBytes enregistrement =
        essai_anciens::EnregistrementAvant16Essai(TBytes(blocRessources.begin() + 1, blocRessources.end()));
    avant16.insert(avant16.end(), enregistrement.begin(), enregistrement.end());
    AGraines.push_back({"avant16", avant16});
    AGraines.push_back({"avant20", ecrire(OrdreParametresTlxAvant20(), 1)});
}
