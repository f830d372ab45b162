#include "merge/BaseSourceFusion.h"

#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
#include "foundation/memory/Stockage.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "merge/FusionBases.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/schema/BaseXiBrv.h"

#include <filesystem>

namespace base_source_fusion {
inline constexpr const char16_t* RS_LaBase = u"La base";
inline constexpr const char16_t* RS_NExistePas = u"n'existe pas";
// Read, the file left to others for reading and writing: the source is never written.
constexpr uint8_t cModeLectureSeule = 1;
} // namespace base_source_fusion

String MessageBaseInexistante(const String& AFichier) {
    namespace m = base_source_fusion;
    return String(m::RS_LaBase) + u" " + AFichier + u" " + m::RS_NExistePas;
}

TBaseSourceFusion::TBaseSourceFusion(int32_t ANumeroDestination)
    : FNumeroDestination(ANumeroDestination), FNumero(PremierNumeroLibreSource(ANumeroDestination)) {}

TBaseSourceFusion::~TBaseSourceFusion() {
    try {
        Fermer();
    } catch (...) {
        // A close that fails leaves nothing to save: the source was only read.
    }
}

int32_t TBaseSourceFusion::PremierNumeroLibreSource(int32_t ANumeroDestination) {
    ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
    if (!liste) return -1;
    for (int32_t n = 0; n < cNombreBasesOuvertes; ++n)
        if (n != ANumeroDestination && !liste->NetBaseExiste(n)) return n;
    return -1;
}

bool TBaseSourceFusion::Ouvrir(const String& AFichier, std::initializer_list<int32_t> AEtats) {
    ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
    if (!liste || FNumero < 0 || FNetBase) return false;
    std::error_code erreur;
    if (!std::filesystem::is_regular_file(ToUtf8(AFichier), erreur)) {
        TBaseCouranteFusion surDestination(FNumeroDestination);
        MessageSimple(true, MessageBaseInexistante(AFichier), u"", GMS_Erreur, {BMS_OK}, nullptr, false,
                      true);
        return false;
    }
    TBaseCouranteFusion courante(FNumero);
    try {
        FCree = true;
        FNetBase = liste->CreerBase(FNumero, nullptr);
        if (!FNetBase) {
            Fermer();
            return false;
        }
        for (int32_t etat : AEtats) FNetBase->InclureEtat(etat);
        ComPtr<IResultat> resultat;
        FNetBase->LireBase(AFichier, {base_source_fusion::cModeLectureSeule}, nullptr, resultat);
        if (auto* brv = dynamic_cast<TBaseXiBrv*>(FNetBase->BaseXi()); brv && brv->RequetesDomaines())
            brv->RequetesDomaines()->InvaliderDomaineAnnee();
        return FNetBase->EstChargee();
    } catch (const Exception& e) {
        Fermer();
        TBaseCouranteFusion surDestination(FNumeroDestination);
        MessageSimple(true, e.Message(), u"", GMS_Erreur, {BMS_OK}, nullptr, false, true);
        return false;
    }
}

void TBaseSourceFusion::Fermer() {
    if (!FCree) return;
    FCree = false;
    ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
    if (FNetBase) {
        TNetBase* base = FNetBase;
        FNetBase = nullptr;
        try {
            base->ExclureEtat(cEtatSourceFusion);
            base->ExclureEtat(cEtatLectureSeule);
            base->Fermer(false);
        } catch (...) {
            // The number is given back even when closing the base raises.
            if (liste) liste->SupprimerBase(FNumero);
            throw;
        }
    }
    if (liste) liste->SupprimerBase(FNumero);
}
