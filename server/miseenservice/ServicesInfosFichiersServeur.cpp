#include "server/miseenservice/ServicesInfosFichiersServeur.h"

#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
#include "data/settings/DossiersTaches.h"
#include "data/settings/ParametresBrv_Propriete.h"
#include "data/settings/ParametresBrv_TachesAuto.h"
#include "foundation/files/DisqueInfos.h"
#include "foundation/files/File.h"
#include "foundation/files/MasqueFichier.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/memory/Stockage.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/Format.h"
#include "host/ApplicationVeltrane.h"
#include "host/CarteIdentiteBrv.h"
#include "host/ModeCommit.h"
#include "host/ParametresProcessus.h"
#include "platform/FileSystem.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/application/GestionDernieresBasesOuvertes.h"
#include "server/donnees/OrdresBaseClientTest.h"
#include "server/taches/CopieBase.h"
#include "server/taches/ExportAuto.h"
#include "server/taches/ParametresTaches.h"
#include "users/GestionBaseUtilisateurs.h"

#include <filesystem>

TLX_SERVICE_IMPL(IServiceInfosFichiersServeur)
TLX_SERVICE_IMPL(IServiceParametresExportICAL)
TLX_SERVICE_NIVEAUX(IServiceInfosFichiersServeur, NAC_Administration)
TLX_SERVICE_NIVEAUX(IServiceParametresExportICAL, NAC_Administration)

TLX_CLASS_IMPL(TServiceInfosFichiersServeur)
TLX_CLASS_IMPL(TServiceParametresExportICAL)

namespace fs = std::filesystem;

namespace {

// Allowed to the holder of exclusive mode and to the other connections while it is active; the
// proxy serves the clients of mask 10.
constexpr int32_t AutorisationsFichiersServeur = AS_AutoriseAutresConnexions | AS_AutoriseDetenteur;
constexpr int32_t TypesClientsFichiersServeur = 10;

constexpr const char16_t* SSectionExportICal = u"ExportICal";
constexpr size_t TailleMaxParametresICalParDefaut = 1024 * 1024;

[[noreturn]] void RefuserAction() {
    throw Exception(SActionRefusee);
}

void EnregistrerService(TServiceInvocable& AService, const TDeclarationService& ADeclaration) {
    ComPtr<IInfoServiceInvocable> info = TServiceInvocable::CreerInfoService(ADeclaration);
    for (int32_t i = 3; i < info->NombreMethodes(); ++i)
        info->GetInfoMethodeDIndice(i)->FAutorisationsSpeciales = AutorisationsFichiersServeur;
    AService.EnregistrerProxy(TServiceInvocable::CreerProxy(info.get(), false, TypesClientsFichiersServeur).get());
}

TNetBase* BaseServeur() {
    ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
    return liste ? liste->GetNetBase(0) : nullptr;
}

// The extensions of base, working-copy, backup and archive files.
bool ExtensionAutorisee(const String& ANom) {
    const String extension = ExtractFileExt(ANom);
    for (const char16_t* e : {u".tlx", u".~tlx", u".tmp", u".arch"})
        if (AnsiSameText(extension, e)) return true;
    return false;
}

bool ExtensionBase(const String& ANom) {
    return AnsiSameText(ExtractFileExt(ANom), u".tlx");
}

// The canonical form of an absolute path (the existing part's links and every ".." resolved);
// empty for a relative or empty path.
fs::path Canonique(const String& AChemin) {
    const fs::path chemin(ToUtf8(AChemin));
    if (AChemin.empty() || CheminAvecNul(AChemin) || !chemin.is_absolute()) return {};
    std::error_code erreur;
    fs::path canonique = fs::weakly_canonical(chemin, erreur);
    if (erreur) return {};
    // A folder named with its separator keeps none.
    if (!canonique.has_filename() && canonique.has_parent_path() && canonique != canonique.root_path())
        canonique = canonique.parent_path();
    return canonique;
}

// The folders under which names may lie.
struct TDossiersAutorises {
    std::vector<fs::path> Racines;

    void Ajouter(const String& ADossier) {
        if (ADossier.empty()) return;
        const fs::path p = Canonique(ADossier);
        if (!p.empty()) Racines.push_back(p);
    }
    bool Contient(const fs::path& ACanonique) const {
        if (ACanonique.empty()) return false;
        for (const fs::path& racine : Racines) {
            auto r = racine.begin(), c = ACanonique.begin();
            for (; r != racine.end() && c != ACanonique.end() && *r == *c; ++r, ++c) {
            }
            if (r == racine.end()) return true;
        }
        return false;
    }
    bool Contient(const String& AChemin) const { return Contient(Canonique(AChemin)); }

    // The folders of bases, backups and archives; with AExports, the establishments' export
    // folders as well.
    static TDossiersAutorises Configures(bool AExports) {
        TDossiersAutorises d;
        d.Ajouter(TGestionBaseUtilisateurs::RepertoireParDefaut());
        TNetBase* base = BaseServeur();
        if (!base) return d;
        if (!base->NomFichier().empty()) d.Ajouter(ExtractFilePath(base->NomFichier()));
        if (TParametresTachesAuto* taches = ParametresTachesAutoDe(base->BaseXi())) {
            // The stored folders only when the server allows them: a folder set before they
            // were checked, or brought by a base read from elsewhere, opens nothing.
            const auto ajouterTache = [&](const String& ADossier) {
                if (TDossiersTaches::Autorise(ADossier, base->NomFichier())) d.Ajouter(ADossier);
            };
            for (size_t usage = 0; usage < 2; ++usage) {
                ajouterTache(taches->Valeurs().SauvegardeTlx[usage].RepertoireSauvegarde);
                ajouterTache(taches->Valeurs().ArchivageTlx[usage].Repertoire);
            }
            d.Ajouter(taches->RepertoireParDefaut(u"SAUVEGARDE"));
            d.Ajouter(taches->RepertoireParDefaut(u"ARCHIVAGE"));
        }
        if (AExports && base->BaseXi())
            if (ComPtr<IEtablissementsExport> etablissements = base->BaseXi()->GetService<IEtablissementsExport>()) {
                std::vector<TypeEtablissementExport> liste;
                etablissements->GetEtablissements(liste);
                for (const TypeEtablissementExport& e : liste) {
                    d.Ajouter(e.CheminExportationVarenta);
                    d.Ajouter(e.CheminExportationSocleEnt);
                }
            }
        return d;
    }
};

// A base, backup or archive file named in full under the configured folders; refused otherwise.
String FichierAutorise(const String& ANom) {
    if (ExtractFileName(ANom).empty() || ExtractFilePath(ANom).empty() || !ExtensionAutorisee(ANom)) RefuserAction();
    const fs::path canonique = Canonique(ANom);
    if (!TDossiersAutorises::Configures(false).Contient(canonique)) RefuserAction();
    return FromUtf8(canonique.string());
}

// The name a base is saved as: a bare ".tlx" name (the folder of the base in service), or one
// under the configured folders.
// A base named with a control character is refused with its reason (MotifNomBaseRefuse).
void RefuserNomBase(const String& ANom) {
    if (const String motif = MotifNomBaseRefuse(ANom); !motif.empty()) throw Exception(motif);
}

String CibleAutorisee(const String& ANom) {
    if (!ExtensionBase(ANom) || ExtractFileName(ANom).empty() || CheminAvecNul(ANom)) RefuserAction();
    RefuserNomBase(ANom);
    if (ExtractFilePath(ANom).empty()) {
        if (ANom.find(u'/') != String::npos || ANom == u"." || ANom == u"..") RefuserAction();
        return ANom;
    }
    return FichierAutorise(ANom);
}

String DossierParametresICal(const String& ANomFichier) {
    return ChangeFileExt(ANomFichier, u"") + u"/ICAL";
}

} // namespace

TypeGrilleNouvelleBaseTransmise TypeGrilleNouvelleBaseTransmise::De(const TypeParametresGrilleNouvelleBase& AGrille) {
    TypeGrilleNouvelleBaseTransmise t;
    for (size_t j = 0; j < 7; ++j) t.JoursOuvres[j] = AGrille.JoursOuvres[j];
    t.PremierJourSemaine = AGrille.PremierJourSemaine;
    t.PlacesParSequence = AGrille.PlacesParSequence;
    t.SequencesParJour = AGrille.SequencesParJour;
    t.DureeSequence = AGrille.DureeSequence;
    return t;
}

TypeParametresGrilleNouvelleBase TypeGrilleNouvelleBaseTransmise::Grille() const {
    TypeParametresGrilleNouvelleBase g;
    for (size_t j = 0; j < 7; ++j) g.JoursOuvres[j] = JoursOuvres[j];
    g.PremierJourSemaine = PremierJourSemaine;
    g.PlacesParSequence = PlacesParSequence;
    g.SequencesParJour = SequencesParJour;
    g.DureeSequence = DureeSequence;
    return g;
}

TypesExisteCptr ExaminerRepertoireOuFichier(TypesExisteAVerifier AVerifier, const String& ANomFichierCompletOuRepertoire) {
    TypesExisteCptr reponse{eTEC_NomRepertoireVide};
    try {
        String dossier = AVerifier.Contains(eTAV_NomFichierComplet) ? ExtractFilePath(ANomFichierCompletOuRepertoire)
                                                                     : ANomFichierCompletOuRepertoire;
        if (dossier.empty()) return reponse;
        reponse = {eTEC_RepertoireNotExiste};
        if (RepertoireCopiesExiste(dossier)) {
            reponse = {};
            if (AVerifier.Contains(eTAV_ExisteFichier) && !TFile::Exists(ANomFichierCompletOuRepertoire))
                reponse.Include(eTEC_FichierNotExiste);
        } else if (AVerifier.Contains(eTAV_CreerRepertoire) && CreerRepertoireCopies(dossier)) {
            reponse.Exclude(eTEC_RepertoireNotExiste);
        }
        bool local = AVerifier.Contains(eTAV_Local);
        if (AVerifier.Contains(eTAV_UNCOuLocalSiEnServiceWindows)) {
            const bool service = [] {
                try {
                    return GetApplicationVeltrane()->EstLanceEnServiceNT();
                } catch (const Exception&) {
                    return false;
                }
            }();
            local = !TFile::EstCheminUNC(dossier) && service;
        }
        if (local && (TFile::EstCheminUNC(dossier) || TDisqueInfos::GetTypeDisque(dossier) == platform::DRIVE_REMOTE))
            reponse.Include(eTEC_NotLocal);
        if (AVerifier.Contains(eTAV_DroitReelDEcrire) && !reponse.Contains(eTEC_RepertoireNotExiste) &&
            !TFile::DroitReelDEcrireDansRepertoire(dossier))
            reponse.Include(eTEC_PasDroitEcriture);
    } catch (const std::exception&) {
        reponse.Include(eTEC_ErreurLorsDuTraitement);
    }
    return reponse;
}

// TServiceInfosFichiersServeur --------------------------------------------------------------------

void TServiceInfosFichiersServeur::DeclarerProxies() {
    EnregistrerService(*this, IServiceInfosFichiersServeur::Declaration());
}

void TServiceInfosFichiersServeur::CarteIdentiteBases(std::span<const String> AMasques,
                                                      std::span<const String> ANomsBasesAttendus,
                                                      std::vector<String>& ACartes, std::vector<int32_t>& ANumerosMasques,
                                                      std::vector<String>& ANomsFichiersComplets,
                                                      std::vector<double>& ADatesFichiers) {
    ACartes.clear();
    ANumerosMasques.clear();
    ANomsFichiersComplets.clear();
    ADatesFichiers.clear();
    const TDossiersAutorises dossiers = TDossiersAutorises::Configures(true);
    auto proposer = [&](const String& AChemin, size_t AIndice) {
        if (!ExtensionAutorisee(AChemin) || !dossiers.Contient(AChemin) || !TFile::Exists(AChemin)) return;
        const TDateTime date = TFile::CreationTime(AChemin);
        String carte;
        const String attendu = AIndice < ANomsBasesAttendus.size() ? ANomsBasesAttendus[AIndice] : String();
        if (!TUtilitaireParametresBase::LireCarteIdentiteBase(AChemin, carte, attendu)) return;
        ANumerosMasques.push_back(int32_t(AIndice));
        ACartes.push_back(carte);
        ANomsFichiersComplets.push_back(AChemin);
        ADatesFichiers.push_back(double(date));
    };
    for (size_t i = 0; i < AMasques.size(); ++i) {
        const String& masque = AMasques[i];
        if (masque.empty()) {
            if (ComPtr<IGestionDernieresBasesOuvertes> recentes = ExtensionDe<IGestionDernieresBasesOuvertes>())
                for (int32_t n = 0; n < recentes->GetNombreBases(); ++n) proposer(recentes->GetBase(n), i);
            continue;
        }
        const String dossier = ExtractFilePath(masque);
        if (!dossiers.Contient(dossier)) RefuserAction();
        if (!RepertoireCopiesExiste(dossier)) continue;
        String motif = ExtractFileName(masque);
        if (motif.empty()) motif = u"*.*";
        if (motif == u"*.*") motif = u"*";
        std::error_code erreur;
        std::vector<String> entrees;
        for (const fs::directory_entry& e : fs::directory_iterator(ToUtf8(dossier), erreur)) {
            if (!e.is_regular_file(erreur)) continue;
            if (!CorrespondMasqueFichier(FromUtf8(e.path().filename().string()), motif)) continue;
            entrees.push_back(FromUtf8(e.path().string()));
        }
        std::sort(entrees.begin(), entrees.end());
        for (const String& entree : entrees) proposer(entree, i);
    }
}

void TServiceInfosFichiersServeur::ExisteRepertoireOuFichier(const TypesExisteAVerifier& AVerifier,
                                                             const String& ANomFichierCompletOuRepertoire,
                                                             TypesExisteCptr& ACptr) {
    const String dossier = AVerifier.Contains(eTAV_NomFichierComplet) ? ExtractFilePath(ANomFichierCompletOuRepertoire)
                                                                       : ANomFichierCompletOuRepertoire;
    if (dossier.empty()) {
        ACptr = {eTEC_NomRepertoireVide};
        return;
    }
    if (!TDossiersAutorises::Configures(true).Contient(ANomFichierCompletOuRepertoire)) RefuserAction();
    ACptr = ExaminerRepertoireOuFichier(AVerifier, ANomFichierCompletOuRepertoire);
}

void TServiceInfosFichiersServeur::NomExecutable(String& AParamStr0) {
    AParamStr0 = CheminExecutable();
}

void TServiceInfosFichiersServeur::SupprimerFichier(const String& ANomFichierComplet) {
    const String fichier = FichierAutorise(ANomFichierComplet);
    if (TNetBase* base = BaseServeur(); base && Canonique(base->NomFichier()) == Canonique(fichier)) RefuserAction();
    // A file that stays (the system refused, a folder of that name) is no deletion to answer.
    std::error_code erreur;
    if (!TFile::Delete(fichier) && fs::exists(fs::symlink_status(ToUtf8(fichier), erreur))) RefuserAction();
}

void TServiceInfosFichiersServeur::ChangerBaseServeurEnService(const String& ANomFichierCompletACharger,
                                                               const String& ANomFichierSeulOuCompletAEnregistrerSous,
                                                               const TypesActionAFaireAvant& AFaireAvant) {
    const String aCharger = ANomFichierCompletACharger.empty() ? String() : FichierAutorise(ANomFichierCompletACharger);
    if (!aCharger.empty()) RefuserNomBase(aCharger);
    const String cible = ANomFichierSeulOuCompletAEnregistrerSous.empty()
                             ? String()
                             : CibleAutorisee(ANomFichierSeulOuCompletAEnregistrerSous);
    ComPtr<IPilotageServeur> pilote = GetPilotageServeur();
    if (!pilote || !pilote->RestaurerBase(aCharger, cible, AFaireAvant)) RefuserAction();
}

void TServiceInfosFichiersServeur::EmplacementSansOperation() {
    RefuserAction();
}

void TServiceInfosFichiersServeur::CreerEtChargerBaseVideServeurEnService(
    const String& ANomFichierSeulOuCompletAEnregistrerSous, const TypeGrilleNouvelleBaseTransmise& AParametresGrilleNouvelleBase) {
    const String cible = CibleAutorisee(ANomFichierSeulOuCompletAEnregistrerSous);
    ComPtr<IPilotageServeur> pilote = GetPilotageServeur();
    if (!pilote || !pilote->CreerNouvelleBase(cible, AParametresGrilleNouvelleBase.Grille())) RefuserAction();
}

void TServiceInfosFichiersServeur::NomCompletBaseEnMemoire(String& ANomCompletBaseEnMemoire) {
    ANomCompletBaseEnMemoire.clear();
    if (ComPtr<IPilotageServeur> pilote = GetPilotageServeur()) pilote->GetNomBase(ANomCompletBaseEnMemoire);
}

// TServiceParametresExportICAL --------------------------------------------------------------------

void TServiceParametresExportICAL::DeclarerProxies() {
    EnregistrerService(*this, IServiceParametresExportICAL::Declaration());
}

String TServiceParametresExportICAL::NomFichierParametres() {
    TNetBase* base = BaseServeur();
    if (!base || !base->EstChargee() || base->NomFichier().empty()) RefuserAction();
    return DossierParametresICal(base->NomFichier()) + u"/ExportAutoIcal.xml";
}

size_t TServiceParametresExportICAL::TailleMaxParametres() {
    const String texte = LireReglageApplicatif(SSectionExportICal, u"TailleMaxParametres");
    int64_t valeur = 0;
    for (char16_t c : texte) {
        if (c < u'0' || c > u'9' || valeur > (int64_t(1) << 40)) return TailleMaxParametresICalParDefaut;
        valeur = valeur * 10 + (c - u'0');
    }
    return texte.empty() || valeur <= 0 ? TailleMaxParametresICalParDefaut : size_t(valeur);
}

void TServiceParametresExportICAL::EcrireParametres(TFluxSerialisable* AStreamFichier) {
    const String fichier = NomFichierParametres();
    const size_t taille = AStreamFichier ? size_t(AStreamFichier->Size()) : 0;
    if (taille > TailleMaxParametres()) throw Exception(Format(SParametresICalTropGrands, int64_t(TailleMaxParametres())));
    if (!CreerRepertoireCopies(ExtractFilePath(fichier))) throw Exception(SErreurCreationRepertoire);
    const void* octets = AStreamFichier && taille ? AStreamFichier->Memory() : "";
    if (!platform::ReplaceFileContent(ToUtf8(fichier), octets, taille, 0600, false))
        throw EFCreateError(Format(u"Impossible de créer le fichier %s", fichier));
}

void TServiceParametresExportICAL::LireParametres(TFluxSerialisable*& AStreamFichier) {
    AStreamFichier = nullptr;
    const String fichier = NomFichierParametres();
    std::string octets;
    if (!platform::ReadFileNoFollow(ToUtf8(fichier), octets, TailleMaxParametres())) return;
    auto flux = std::make_unique<TFluxSerialisable>();
    if (!octets.empty()) flux->WriteBuffer(octets.data(), int32_t(octets.size()));
    flux->SetPosition(0);
    AStreamFichier = flux.release();
}

// TUtilitaireParametresBase -----------------------------------------------------------------------

TUtilitaireParametresBase::TUtilitaireParametresBase(const String& ANomFichier, IInstanciateurBase* AInstanciateur)
    : FNomFichier(ANomFichier) {
    EmpilerNumeroBaseCourante();
    ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
    if (!liste) return;
    FRangBase = liste->PremierNumeroLibre();
    if (FRangBase <= 0) FRangBase = 1;
    SetNumeroBaseCourante(uint32_t(FRangBase));
    FNetBase = liste->CreerBase(FRangBase, AInstanciateur);
}

TUtilitaireParametresBase::~TUtilitaireParametresBase() {
    if (FNetBase) {
        try {
            FNetBase->Fermer(false);
        } catch (const Exception&) {
        }
        if (ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>()) liste->SupprimerBase(FRangBase);
    }
    DepilerNumeroBaseCourante();
}

bool TUtilitaireParametresBase::LireParametres() {
    return FNetBase && FNetBase->LireParametresFichier(FNomFichier);
}

TBaseXi* TUtilitaireParametresBase::GetBaseXiBrv() const {
    return FNetBase ? FNetBase->BaseXi() : nullptr;
}

bool TUtilitaireParametresBase::LireCarteIdentiteBase(const String& ANomFichier, String& ACarte,
                                                      const String& ANomBaseAttendu) {
    ACarte.clear();
    try {
        if (!TFile::Exists(ANomFichier)) return false;
        TUtilitaireParametresBase utilitaire(ANomFichier, nullptr);
        if (!utilitaire.LireParametres()) return false;
        auto* base = dynamic_cast<TBaseXiBrv*>(utilitaire.GetBaseXiBrv());
        if (!base || !base->ParametresPropriete()) return false;
        ACarte = base->ParametresPropriete()->Valeurs().CarteIdentite;
        if (ANomBaseAttendu.empty() || ACarte.empty()) return true;
        TCarteIdentiteBrv carte;
        carte.LireXml(ACarte);
        return AnsiSameText(carte.NomBaseOriginal, ANomBaseAttendu);
    } catch (const std::exception&) {
        return false;
    }
}
