#include "server/application/GestionDernieresBasesOuvertes.h"

#include "data/persistence/NetBase.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Format.h"
#include "foundation/xml/FonctionsDOM.h"
#include "host/NomFichierParDefaut.h"
#include "host/ParametresProcessus.h"

#include <algorithm>

TLX_CLASS_IMPL(TGestionDernieresBasesOuvertes)
TLX_CLASS_IMPL(TNotifiantNetBasePourGestionDernieresBasesOuvertes)

namespace {

constexpr const char16_t* kSectionDernieresBases = u"DernieresBasesLues";
constexpr int32_t kCapaciteMaxDernieresBases = 99;

String NomBaseMemorisee(size_t ARang) {
    return Format(u"BasesMemorisees%d", int32_t(ARang));
}

} // namespace

// TGestionDernieresBasesOuvertes -------------------------------------------------------------------

TGestionDernieresBasesOuvertes::TGestionDernieresBasesOuvertes(IPersistanceParametresApplicatif* APersistance,
                                                               int32_t ACapacite)
    : TObjetInterfacable(true), FPersistance(APersistance),
      FNbMaxBasesMemorisees(std::clamp(ACapacite, 0, kCapaciteMaxDernieresBases)) {
    Charger();
}

// The list never holds more than its capacity, whatever the file says; an empty name is no base.
void TGestionDernieresBasesOuvertes::Charger() {
    if (!FPersistance) return;
    TNoeudXML section;
    int32_t version = 0;
    bool recupere = false;
    if (!FPersistance->ChercherNoeud(kSectionDernieresBases, section, version, recupere) || recupere) return;
    FNbMaxBasesVisibles =
        std::clamp(LireEntier(section, u"NbMaxBasesVisibles", FNbMaxBasesVisibles), 0, FNbMaxBasesMemorisees);
    const int32_t nombre = std::min(LireEntier(section, u"NbBasesMemorisees", 0), FNbMaxBasesMemorisees);
    for (int32_t i = 0; i < nombre; ++i) {
        String nom = LireTexte(section, NomBaseMemorisee(size_t(i)), String());
        if (!nom.empty()) FNomsFichiers.push_back(std::move(nom));
    }
}

void TGestionDernieresBasesOuvertes::Sauver() {
    if (!FPersistance) return;
    TNoeudXML section;
    FPersistance->DonnerNoeud(kSectionDernieresBases, 1, section, true);
    AjouterElementEntier(section, u"NbMaxBasesVisibles", FNbMaxBasesVisibles);
    AjouterElementEntier(section, u"NbBasesMemorisees", int32_t(FNomsFichiers.size()));
    for (size_t i = 0; i < FNomsFichiers.size(); ++i)
        AjouterElementDOM(section, NomBaseMemorisee(i), FNomsFichiers[i]);
    FPersistance->Enregistrer();
}

void TGestionDernieresBasesOuvertes::SetNbMaxBasesVisibles(int32_t ANombre) {
    FNbMaxBasesVisibles = std::min(ANombre, FNbMaxBasesMemorisees);
    Sauver();
    FEvenement.Invoquer(evt_ChangementNbBases);
}

String TGestionDernieresBasesOuvertes::GetBase(int32_t APosition) {
    return APosition >= 0 && size_t(APosition) < FNomsFichiers.size() ? FNomsFichiers[size_t(APosition)] : String();
}

int32_t TGestionDernieresBasesOuvertes::AjouterOuRetirer(const String& ANomFichier, bool AAjouter) {
    auto trouve = std::find(FNomsFichiers.begin(), FNomsFichiers.end(), ANomFichier);
    if (AAjouter) {
        if (trouve == FNomsFichiers.end()) {
            // A new name takes the last place, the list growing while it can: when it is full
            // the last name drops out.
            if (FNomsFichiers.size() < size_t(FNbMaxBasesMemorisees)) FNomsFichiers.emplace_back();
            if (!FNomsFichiers.empty()) trouve = FNomsFichiers.end() - 1;
        }
        if (trouve != FNomsFichiers.end()) {
            std::move_backward(FNomsFichiers.begin(), trouve, trouve + 1);
            FNomsFichiers.front() = ANomFichier;
        }
    } else if (trouve != FNomsFichiers.end()) {
        FNomsFichiers.erase(trouve);
    }
    Sauver();
    FEvenement.Invoquer(evt_ChangementOrdre);
    return 0;
}

// TNotifiantNetBasePourGestionDernieresBasesOuvertes -------------------------------------------------

TNotifiantNetBasePourGestionDernieresBasesOuvertes::TNotifiantNetBasePourGestionDernieresBasesOuvertes(
    TNetBase* ANetBase, IGestionDernieresBasesOuvertes* AGestion)
    : FNetBase(ANetBase), FGestionDernieresBasesOuvertes(AGestion) {
    FNetBase->GestionnaireEvenements()->Creer<TEvenementNetBase>().Ajouter(
        Methode<&TNotifiantNetBasePourGestionDernieresBasesOuvertes::SurEvenementNetBase>(this));
}

TNotifiantNetBasePourGestionDernieresBasesOuvertes::~TNotifiantNetBasePourGestionDernieresBasesOuvertes() {
    if (TGestionnaireInvocateursMultiples* evenements = FNetBase->GestionnaireEvenements())
        evenements->Creer<TEvenementNetBase>().Enlever(
            Methode<&TNotifiantNetBasePourGestionDernieresBasesOuvertes::SurEvenementNetBase>(this));
}

void TNotifiantNetBasePourGestionDernieresBasesOuvertes::Attacher(TNetBase* ANetBase,
                                                                  IGestionDernieresBasesOuvertes* AGestion) {
    if (!ANetBase || !AGestion || !ANetBase->GestionnaireEvenements()) return;
    ANetBase->AttacherObjet(std::unique_ptr<TObject>(
        new TNotifiantNetBasePourGestionDernieresBasesOuvertes(ANetBase, AGestion)));
}

void TNotifiantNetBasePourGestionDernieresBasesOuvertes::SurEvenementNetBase(TNetBase* ANetBase,
                                                                             TypeEvenementNetBase AEvenement) {
    if (AEvenement != evt_FinLectureBase && AEvenement != evt_FinEnregistrerSous) return;
    const String nom = ANetBase->NomFichier();
    // A backup being restored is read from its temporary file, which is no base to reopen.
    if (nom.empty() || SameText(ExtractFileExt(nom), u".tmp")) return;
    FGestionDernieresBasesOuvertes->AjouterOuRetirer(nom, true);
}

ComPtr<IGestionDernieresBasesOuvertes> GetGestionDernieresBasesOuvertes() {
    return ExtensionDe<IGestionDernieresBasesOuvertes>();
}

bool EssayerGestionDernieresBasesOuvertes(ComPtr<IGestionDernieresBasesOuvertes>& AGestion) {
    AGestion = GetGestionDernieresBasesOuvertes();
    return bool(AGestion);
}

String NomFichierParDefaut(const String& AExtension, const String& ASousRepertoire, bool AFichierSeulement) {
    const String executable = CheminExecutable();
    const String dossier = executable.substr(0, executable.rfind(u'/') + 1);
    ComPtr<IGestionDernieresBasesOuvertes> liste;
    if (EssayerGestionDernieresBasesOuvertes(liste) && liste->GetNbMaxBasesMemorisees() > 0) {
        const String recente = liste->GetBase(0);
        return ::NomFichierParDefaut(&recente, AExtension, ASousRepertoire, AFichierSeulement, dossier);
    }
    return ::NomFichierParDefaut(nullptr, AExtension, ASousRepertoire, AFichierSeulement, dossier);
}
