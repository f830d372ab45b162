#include "server/transfers/GestionnairesFlux.h"

#include "data/persistence/EntreesAnticipeesNetXi.h"
#include "data/persistence/FournisseurFluxLecture.h"
#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetXi.h"
#include "data/settings/DossiersTaches.h"
#include "data/settings/ParametresBrv_TachesAuto.h"
#include "data/settings/Type_GestionFichiersExternes.h"
#include "data/xi/BaseXi.h"
#include "foundation/files/File.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "foundation/xml/FonctionsDOM.h"
#include "platform/FileSystem.h"
#include "platform/Processus.h"
#include "platform/ProgressiveReplacement.h"
#include "server/taches/CopieBase.h"
#include "server/taches/ParametresTaches.h"
#include "server/transfers/GestionnaireTransfertFluxServeur.h"
#include "storage/FichierNetBase.h"
#include "storage/FluxNetBase.h"
#include "storage/GestionSqueletteNetBase.h"
#include "storage/LecteurZipBorne.h"
#include "storage/NetDatabaseFormatter.h"
#include "tables/establishment/EcritureFichierExterne.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "transport/ClientsIP.h"
#include "transport/Serveur.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <sys/mman.h>
#include <system_error>
#include <thread>
#include <unistd.h>

TLX_CLASS_IMPL(TDroitsFluxServeur)
TLX_CLASS_IMPL(TCompagnonGestionSquelette)
TLX_CLASS_IMPL(TGestionFluxControle)
TLX_CLASS_IMPL(TGestionProductionFluxNetBase)
TLX_CLASS_IMPL(TGestionExploitationFluxNetBase)
TLX_CLASS_IMPL(TGestionExploitationFluxNetBaseBrv)
TLX_CLASS_IMPL(TGestionFluxParametresUtilisateur)
TLX_CLASS_IMPL(TGestionFluxBaseArchivee)

namespace {

namespace fs = std::filesystem;

// The client of the connection, when it is connected with a status that grants access.
bool ClientAccordeFlux(int32_t AIdentConnexion, TypeClientIP& AClient) {
    ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
    if (!serveur || !serveur->GetClientConnecte(AIdentConnexion, AClient)) return false;
    return AClient.Statut == AutoriseModif || AClient.Statut == AutoriseModifRestreinte ||
           AClient.Statut == AutoriseConsult;
}

// Empties the base's tables before a read: their defaults, which the read replaces, are no
// change of the base to journal (a journal would keep them over the file's content).
void PreparerSansJournal(TNetBase* ABase) {
    const bool actif = ABase->GetJournalActif();
    ABase->SetJournalActif(false);
    try {
        ABase->PreparerBaseXi();
    } catch (...) {
        ABase->SetJournalActif(actif);
        throw;
    }
    ABase->SetJournalActif(actif);
}

TNetBase* BaseEnServiceFlux() {
    TNetBase* base = GetNetBase(0);
    if (!base || !base->EstChargee()) throw Exception(gestionnaires_flux_messages::SAucuneBase);
    return base;
}

void CopierOctetsFlux(const TBytes& AOctets, TStream* AFlux) {
    if (!AOctets.empty()) AFlux->WriteBuffer(AOctets.data(), int32_t(AOctets.size()));
}

int64_t TailleFichierBase(TNetBase* ABase) {
    try {
        return TFile::GetSize(ABase->NomFichier());
    } catch (const Exception&) {
        return 0;
    }
}

void SignalerGenreBaseDemandee(int32_t AIdentClient, TypeGenreBaseDemandee AGenre, const String& ANom) {
    if (ComPtr<IServeur> serveur = ExtensionDe<IServeur>()) serveur->GestionGenreBaseDemandee(AIdentClient, AGenre, ANom);
}

void JournaliserErreurFlux(const String& AMessage, const String& ADetail) {
    JournaliserEvenement(u"Reseau", priorites_journal::Anomalie, AMessage, ADetail, 1);
}

// The folder of a path, resolved (links followed); empty when it does not exist.
std::string CheminResoluFlux(const String& AChemin) {
    if (CheminAvecNul(AChemin)) return {};
    std::error_code e;
    const fs::path p = fs::canonical(fs::path(ToUtf8(AChemin)), e);
    return e ? std::string() : p.string();
}

int32_t LireCompteFluxExterne(TBinaryFormatterWithSize& AFormateur, TStream* AFlux, int32_t ATailleMinimale) {
    int32_t n = 0;
    AFormateur.ReadLongInt(n);
    const int64_t reste = AFlux->Size() - AFlux->Position();
    if (n < 0 || int64_t(n) * ATailleMinimale > reste) throw EReadError(u"Liste de fichiers externes invalide");
    return n;
}

} // namespace

// Access ------------------------------------------------------------------------------------

bool TDroitsFluxServeur::PeutRecevoirBase(int32_t AIdentConnexion) {
    TypeClientIP client;
    return ClientAccordeFlux(AIdentConnexion, client);
}

bool TDroitsFluxServeur::PeutRemplacerBase(int32_t AIdentConnexion) {
    TypeClientIP client;
    if (!ClientAccordeFlux(AIdentConnexion, client)) return false;
    if (EstAdministrateur && EstAdministrateur(AIdentConnexion)) return true;
    return client.Statut == AutoriseModif && EstDetenteurModeExclusif && EstDetenteurModeExclusif(AIdentConnexion);
}

bool TDroitsFluxServeur::PeutAccederParametresUtilisateur(int32_t AIdentConnexion, bool AEstProfesseur,
                                                          uint32_t ANumeroUtilisateur, uint32_t ANumeroProfesseur) {
    TypeClientIP client;
    if (!ClientAccordeFlux(AIdentConnexion, client)) return false;
    if (EstAdministrateur && EstAdministrateur(AIdentConnexion)) return true;
    // A teacher is known by the extended identity of its log-in (kind 1).
    return AEstProfesseur ? client.GenreUtilisateur == 1 && client.IdentEtendu == ANumeroProfesseur
                          : client.IdentUtilisateur == ANumeroUtilisateur;
}

void TDroitsFluxServeur::MaintenirVerrouModeExclusif() {
    if (SurMaintenirVerrou) SurMaintenirVerrou();
}

void TDroitsFluxServeur::LibererVerrouConnexion(int32_t AIdentConnexion) {
    if (SurLibererVerrou) SurLibererVerrou(AIdentConnexion);
}

IGestionSqueletteNetBase* GestionSqueletteDe(TNetBase* ANetBase) {
    TBaseXi* base = ANetBase ? ANetBase->BaseXi() : nullptr;
    auto* compagnon = base ? base->GetCompagnon<TCompagnonGestionSquelette>() : nullptr;
    return compagnon ? compagnon->Gestion.get() : nullptr;
}

void AttacherGestionSquelette(TNetBase* ANetBase, IGestionSqueletteNetBase* AGestion) {
    ANetBase->BaseXi()->AjouterCompagnon(ClassOf<TCompagnonGestionSquelette>(), new TCompagnonGestionSquelette(AGestion), true);
}

void TGestionFluxControle::VerifierAcces(int32_t AIdentClient, TInfosFlux* AInfos, TypeTraitementFlux ASens) {
    ComPtr<IDroitsFluxServeur> droits = ExtensionDe<IDroitsFluxServeur>();
    if (!droits || !Autorise(droits.get(), AIdentClient, AInfos, ASens)) throw EExceptionAccesTransfertFlux(gestionnaires_flux_messages::SAccesRefuse);
}

// Production of the base --------------------------------------------------------------------

bool TGestionProductionFluxNetBase::EstGestionnaire(TInfosFlux* AInfos, TypeTraitementFlux ASens) {
    return ASens == TF_Production && dynamic_cast<TInfosProductionFluxNetBase*>(AInfos);
}

bool TGestionProductionFluxNetBase::Autorise(IDroitsFluxServeur* ADroits, int32_t AIdentClient, TInfosFlux*,
                                             TypeTraitementFlux) {
    return ADroits->PeutRecevoirBase(AIdentClient);
}

void TGestionProductionFluxNetBase::ProduireFlux(TInfosFlux* AInfos, TStream* AFlux,
                                                 std::unique_ptr<TInfosFlux>& AInfosProduit) {
    auto* demande = static_cast<TInfosProductionFluxNetBase*>(AInfos);
    TNetBase* base = BaseEnServiceFlux();
    auto produit = std::make_unique<TInfosFluxNetBaseProduit>();
    produit->SansCompression = demande->SansCompression;
    produit->NomFichier = base->NomFichier();
    ++NbTransferts;
    bool ecrit = false;
    if (!demande->Empreintes.empty()) {
        ++NbDemandesMinimales;
        if (IGestionSqueletteNetBase* squelette = GestionSqueletteDe(base)) {
            try {
                TBytes octets;
                bool complet = true;
                // The skeleton must describe the file as it is now (commits append to it).
                squelette->ActualiserSquelette();
                squelette->FabriquerFluxBase(demande->Empreintes, demande->NomsAIgnorer, octets, complet);
                if (octets.empty()) {
                    ++NbEchecsMinimaux;
                    throw Exception(gestionnaires_flux_messages::SErreurFluxMinimal);
                }
                ecrit = true;
                CopierOctetsFlux(octets, AFlux);
                produit->FluxMinimal = !complet;
                if (!complet) {
                    const int64_t taille = int64_t(octets.size());
                    ++NbMinimaux;
                    TailleTotaleMinimaux += taille;
                    TailleMaxMinimaux = std::max(TailleMaxMinimaux, taille);
                    if (TailleFichierBase(base) * 60 < taille * 100) ++NbMinimauxPeuEfficaces;
                }
            } catch (const Exception&) {
                if (ecrit) throw;
            }
        }
    }
    if (!ecrit) {
        EcrireFluxNetBase(base, demande->NomsAIgnorer, AFlux);
        produit->FluxMinimal = false;
        const int64_t taille = TailleFichierBase(base);
        TailleTotaleComplets += taille;
        TailleMaxComplets = std::max(TailleMaxComplets, taille);
    }
    AInfosProduit = std::move(produit);
}

void TGestionProductionFluxNetBase::FinProduction(int32_t AIdentClient, TInfosFlux*) {
    if (TNetBase* base = GetNetBase(0)) SignalerGenreBaseDemandee(AIdentClient, GBD_BasePubliee, ExtractFileName(base->NomFichier()));
}

void TGestionProductionFluxNetBase::EcrireStatistiques(const TNoeudXML& ANoeud) {
    auto ecrire = [&](const char16_t* ANom, int64_t AValeur) {
        AjouterElementDOM(ANoeud, ANom, FromUtf8(std::to_string(AValeur)));
    };
    ecrire(u"NbTransferts", NbTransferts);
    ecrire(u"NbDemandesTransfertsPartiels", NbDemandesMinimales);
    ecrire(u"NbTransfertsPartiels", NbMinimaux);
    ecrire(u"NbTransfertsPartielsPeuEfficaces", NbMinimauxPeuEfficaces);
    ecrire(u"TailleMaxTransfertsComplets", TailleMaxComplets);
    if (NbTransferts - NbMinimaux >= 1)
        ecrire(u"TailleMoyenneTransfertsComplets", TailleTotaleComplets / (NbTransferts - NbMinimaux));
    ecrire(u"TailleMaxTransfertsPartiels", TailleMaxMinimaux);
    if (NbMinimaux >= 1) ecrire(u"TailleMoyenneTransfertsPartiels", TailleTotaleMinimaux / NbMinimaux);
}

// Exploitation of a base --------------------------------------------------------------------

bool TGestionExploitationFluxNetBase::EstGestionnaire(TInfosFlux* AInfos, TypeTraitementFlux ASens) {
    return ASens == TF_Exploitation && dynamic_cast<TInfosExploitationFluxNetBase*>(AInfos);
}

bool TGestionExploitationFluxNetBase::Autorise(IDroitsFluxServeur* ADroits, int32_t AIdentClient, TInfosFlux*,
                                               TypeTraitementFlux) {
    return ADroits->PeutRemplacerBase(AIdentClient);
}

namespace {

// A received base refused (unreadable) or not saved: journalled, its client disconnected, and
// the base in memory given back its file's content, which the journal goes on from.
void RefuserBaseRecue(TNetBase* ABase, int32_t AIdentClient, const String& ACause) {
    JournaliserErreurFlux(gestionnaires_flux_messages::SErreurBaseRecue, ACause);
    if (ComPtr<IServeur> serveur = ExtensionDe<IServeur>()) serveur->DeconnecterClient(AIdentClient, TypeModeDeconnexionApplicatif(2));
    TOffreEntreesAnticipees::Retirer();
    const bool inclus = ABase->EtatInclus(etats_netbase::LectureFlux);
    ABase->InclureEtat(etats_netbase::LectureFlux);
    try {
        PreparerSansJournal(ABase);
        ComPtr<IFournisseurFluxLecture> fournisseur(new TFournisseurFluxLectureFichiersVerrouilles);
        ComPtr<IResultat> resultat;
        ABase->LireDonnees(fournisseur.get(), nullptr, resultat);
    } catch (...) {
        if (!inclus) ABase->ExclureEtat(etats_netbase::LectureFlux);
        throw;
    }
    if (!inclus) ABase->ExclureEtat(etats_netbase::LectureFlux);
}

} // namespace

void TGestionExploitationFluxNetBase::ExploiterFlux(int32_t AIdentClient, TInfosFlux* AInfos, TStream* AFlux) {
    TNetBase* base = GetNetBaseCourante();
    if (!base) throw Exception(gestionnaires_flux_messages::SAucuneBase);
    TBinaryFormatterWithSize formateur(TEncoding::UTF8(), true, AFlux, false);
    try {
        // The received base replaces the content: read over the rows in service, each of its
        // rows would be refused by the unique indexes (and the old ones kept), and both bases
        // would be in memory at once.
        PreparerSansJournal(base);
        ComPtr<IResultat> resultat;
        base->LireBaseDepuisStream(&formateur, nullptr, nullptr, resultat);
    } catch (const Exception& E) {
        RefuserBaseRecue(base, AIdentClient, E.Message());
        throw;
    }
    auto* infos = dynamic_cast<TInfosExploitationFluxNetBase*>(AInfos);
    TXiFichierExterne* table = base->BaseXi() ? base->BaseXi()->GetTableDeClasse<TXiFichierExterne>() : nullptr;
    if (!infos || !infos->AvecFichiersExternes || !table) return;
    try {
        int32_t n = 0;
        formateur.ReadLongInt(n);
        if (n < 0 || n > AFlux->Size() - AFlux->Position()) throw EReadError(u"Bloc de fichiers externes invalide");
        TMemoryStream bloc;
        bloc.CopyFrom(*AFlux, n);
        bloc.SetPosition(0);
        TGestionTransactionnelFichierExterneServeur(base->BaseXi(), table).Commit(&bloc);
    } catch (const Exception& E) {
        JournaliserErreurFlux(gestionnaires_flux_messages::SErreurFichiersExternes, E.Message());
    }
}

void TGestionExploitationFluxNetBase::FinExploitation(int32_t, TInfosFlux*) {
    if (ComPtr<IDroitsFluxServeur> droits = ExtensionDe<IDroitsFluxServeur>()) droits->MaintenirVerrouModeExclusif();
}

namespace {

// A received stream whose image (ATaille bytes from ADebut) its follower kept in the new file:
// the image read from that file's mapping, and lent in place; the size before it and what
// follows it read from the reception's own stream.
class TFluxImageGardee : public TStream, public IFluxPretable {
public:
    TFluxImageGardee(TStream* ARecu, std::shared_ptr<platform::TVueFichier> AImage, int64_t ADebut, int64_t ATaille)
        : FRecu(ARecu), FImage(std::move(AImage)), FDebut(ADebut), FTaille(ATaille) {}

    int32_t Read(void* ABuffer, int32_t ACount) override {
        auto* cible = static_cast<uint8_t*>(ABuffer);
        const int64_t taille = FRecu->Size();
        const auto* image = static_cast<const uint8_t*>(FImage->Adresse());
        int32_t fait = 0;
        while (fait < ACount && FPosition >= 0 && FPosition < taille) {
            const int64_t reste = ACount - fait;
            if (FPosition >= FDebut && FPosition < FDebut + FTaille) {
                const int64_t n = std::min(reste, FDebut + FTaille - FPosition);
                std::memcpy(cible + fait, image + (FPosition - FDebut), size_t(n));
                fait += int32_t(n);
                FPosition += n;
                continue;
            }
            const int64_t fin = FPosition < FDebut ? FDebut : taille;
            FRecu->SetPosition(FPosition);
            const int32_t n = FRecu->Read(cible + fait, int32_t(std::min(reste, fin - FPosition)));
            if (n <= 0) break;
            fait += n;
            FPosition += n;
        }
        return fait;
    }
    int32_t Write(const void*, int32_t) override { return 0; }
    int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override {
        FPosition = (AOrigin == soBeginning ? 0 : AOrigin == soCurrent ? FPosition : FRecu->Size()) + AOffset;
        return FPosition;
    }
    int64_t Size() override { return FRecu->Size(); }
    const void* PreterOctets(int64_t APosition, int64_t ATaille, std::shared_ptr<void>& AGarde) override {
        if (APosition < FDebut || ATaille < 0 || ATaille > FDebut + FTaille - APosition) return nullptr;
        AGarde = FImage;
        return static_cast<const uint8_t*>(FImage->Adresse()) + (APosition - FDebut);
    }

private:
    TStream* FRecu;
    std::shared_ptr<platform::TVueFichier> FImage;
    int64_t FDebut;
    int64_t FTaille;
    int64_t FPosition = 0;
};

// The rows of the base's large blocks read straight into their rows (EntreesAnticipeesNetXi.h),
// decoded from the image in the base's new file as its pieces are written there, on a thread of
// its own below the threads that serve: the close's read then inserts them instead of decoding
// them. The thread walks the image's sections as their bytes come (the headers, the parameters,
// each DATA section's name and size: the layout of NetDatabaseFormatter.h) and decodes the blocks
// it was given, through a view of the new file of its own, never past what the writes made. It
// touches no object of the server (its blocks hold copies of what they decode with), and whatever
// it got wrong about the image the read finds out: it takes the rows only for the very block they
// were decoded from.
class TAnticipationImage {
public:
    // Null when the base has no block to decode ahead, or the process one processor.
    static std::unique_ptr<TAnticipationImage> Preparer(TNetBase* ABase, int64_t AMemoireMax) {
        if (!ABase || platform::ProcesseursUtilisables() < 2 || !ABase->ListeNetFormatterClass()) return nullptr;
        TClasseNetFormatter classe = ABase->ListeNetFormatterClass()->GetClasseCourante();
        if (!classe) return nullptr;
        // A formatter of the class, as the read's of a section (TNetDatabaseFormatter::LireNetDonnee).
        TPointerStream vide;
        TBinaryFormatter physique(classe->GetEncodageParDefaut(), true, &vide, false);
        const std::unique_ptr<TNetFormatter> modele = TNetFormatter::CreerSurFormatter(classe, &physique);
        auto* format = dynamic_cast<TNetDatabaseFormatter*>(modele.get());
        if (!format || !format->GestionEnteteNetBase()) return nullptr;
        std::unique_ptr<TAnticipationImage> anticipation(new TAnticipationImage);
        anticipation->FSignature = format->Signature();
        anticipation->FMemoireMax = size_t(std::max<int64_t>(AMemoireMax, 0));
        for (int32_t i = 0; i < ABase->NombreNetTables(); ++i) {
            TNetXi* table = ABase->GetNetTableParNum(i);
            if (!table) continue;
            const String& nom = table->NomDonnee();
            // Names of ASCII letters alone, written as their own bytes.
            if (nom.empty() || !std::all_of(nom.begin(), nom.end(), [](char16_t c) { return c > 0x20 && c < 0x7F; }))
                continue;
            if (auto entrees = TEntreesAnticipeesNetXi::Preparer(*table, *modele))
                anticipation->FBlocs.push_back({std::string(nom.begin(), nom.end()), std::move(entrees)});
        }
        if (anticipation->FBlocs.empty()) return nullptr;
        return anticipation;
    }

    ~TAnticipationImage() {
        Arreter();
        if (FVue) ::munmap(FVue, FTailleVue);
    }

    // The new file holds the image's ATailleImage bytes from its start as they are written: its
    // view and the thread. False, nothing followed, when either cannot be had.
    bool Demarrer(int AFichier, int64_t ATailleImage) {
        if (FVue || AFichier < 0 || ATailleImage <= 0) return false;
        void* vue = ::mmap(nullptr, size_t(ATailleImage), PROT_READ, MAP_SHARED, AFichier, 0);
        if (vue == MAP_FAILED) return false;
        FVue = vue;
        FTailleVue = size_t(ATailleImage);
        try {
            FFil = std::thread([this] { Boucle(); });
        } catch (const std::system_error&) {
            return false;
        }
        return true;
    }

    // The image's bytes before AFin are in the new file (from the writing thread).
    void Ecrits(int64_t AFin) {
        {
            std::lock_guard<std::mutex> verrou(FVerrou);
            FEcrits = std::max(FEcrits, AFin);
        }
        FSignal.notify_all();
    }

    // The thread ends, its decoding stopped where it is.
    void Arreter() {
        {
            std::lock_guard<std::mutex> verrou(FVerrou);
            FArret = true;
        }
        FSignal.notify_all();
        for (TBloc& bloc : FBlocs) bloc.Entrees->Arreter();
        if (FFil.joinable()) FFil.join();
    }

    // The image's runs of the entries decoded here: the close's read takes their rows from here,
    // not from the image.
    std::vector<std::pair<size_t, size_t>> PlagesDecodees() {
        std::lock_guard<std::mutex> verrou(FVerrou);
        std::vector<std::pair<size_t, size_t>> plages;
        for (const TBloc& bloc : FBlocs)
            if (bloc.Commence) plages.emplace_back(bloc.Debut, bloc.Fin);
        return plages;
    }

    // For the close's read: the blocks whose decoding began; no other begins from now on.
    std::vector<TEntreesAnticipeesNetXi*> Commencees() {
        std::lock_guard<std::mutex> verrou(FVerrou);
        FClos = true;
        std::vector<TEntreesAnticipeesNetXi*> commencees;
        for (TBloc& bloc : FBlocs)
            if (bloc.Commence) commencees.push_back(bloc.Entrees.get());
        return commencees;
    }

private:
    struct TBloc {
        std::string Nom;
        std::unique_ptr<TEntreesAnticipeesNetXi> Entrees;
        bool Commence = false;
        // Its entries in the image, once begun.
        size_t Debut = 0;
        size_t Fin = 0;
    };

    TAnticipationImage() = default;

    // Until the bytes before APosition are written: how many are, or -1 once it is to stop.
    int64_t Attendre(int64_t APosition) {
        std::unique_lock<std::mutex> verrou(FVerrou);
        FSignal.wait(verrou, [&] { return FArret || FEcrits >= APosition; });
        return FArret ? -1 : FEcrits;
    }

    void Boucle() {
        // Bulk work the sender waits for as a whole: the other clients' calls go first.
        platform::PasserEnArrierePlan();
        std::vector<TEntreesAnticipeesNetXi*> decodes;
        Parcourir(decodes);
        // The lots the close's read inserted are freed here, off the main thread, until the end.
        for (TEntreesAnticipeesNetXi* entrees : decodes) entrees->Liberer();
    }

    // The image's sections as their bytes come, ADecodes the blocks decoded.
    void Parcourir(std::vector<TEntreesAnticipeesNetXi*>& ADecodes) {
        const auto* octets = static_cast<const uint8_t*>(FVue);
        const int64_t taille = int64_t(FTailleVue);
        int64_t position = 0;
        // APosition + ATaille bytes there, within the image.
        const auto avoir = [&](int64_t ATaille) {
            return ATaille >= 0 && position <= taille - ATaille && Attendre(position + ATaille) >= 0;
        };
        const auto entier = [&](int32_t& AValeur) {
            if (!avoir(4)) return false;
            std::memcpy(&AValeur, octets + position, 4);
            position += 4;
            return true;
        };
        // A string: its byte count, then its bytes.
        const auto chaine = [&](std::string_view& AValeur) {
            int32_t n = 0;
            if (!entier(n) || !avoir(n)) return false;
            AValeur = std::string_view(reinterpret_cast<const char*>(octets + position), size_t(n));
            position += n;
            return true;
        };
        // The headers of the format's own variant (with a base header), then the parameters.
        TypeEnteteNetFichier entete;
        if (!avoir(int64_t(sizeof entete + sizeof(TypeEnteteNetBase)))) return;
        std::memcpy(&entete, octets, sizeof entete);
        if (entete.Signature != FSignature || (entete.VersionFichier == 1 && entete.SousVersionFichier == 0)) return;
        position = int64_t(sizeof entete + sizeof(TypeEnteteNetBase));
        std::string_view marqueur, nom, classe;
        int32_t section = 0;
        if (!chaine(marqueur) || marqueur != "PARAM" || !entier(section) || section < 0 || !avoir(section)) return;
        position += section;
        size_t restants = FBlocs.size();
        while (restants > 0 && chaine(marqueur) && marqueur == "DATA" && chaine(nom) && chaine(classe) &&
               entier(section) && section >= 0 && position <= taille - section) {
            const int64_t debut = position, fin = position + section;
            position = fin;
            const auto bloc = std::find_if(FBlocs.begin(), FBlocs.end(),
                                           [&](const TBloc& ABloc) { return !ABloc.Commence && ABloc.Nom == nom; });
            if (bloc == FBlocs.end()) continue;
            // The table's header: its ident counter, then its count.
            int32_t nombre = -1;
            if (fin - debut < 8 || Attendre(debut + 8) < 0) return;
            std::memcpy(&nombre, octets + debut + 4, 4);
            if (nombre < 0 || uint32_t(nombre) < TNetXi::SeuilLectureEnAvance) continue;
            {
                std::lock_guard<std::mutex> verrou(FVerrou);
                if (FClos || FArret) return;
                bloc->Commence = true;
                bloc->Debut = size_t(debut + 8);
                bloc->Fin = size_t(fin);
            }
            --restants;
            ADecodes.push_back(bloc->Entrees.get());
            bloc->Entrees->Decoder(octets, debut + 8, fin, uint32_t(nombre),
                                   [this](int64_t APosition) { return Attendre(APosition); }, FMemoireMax);
        }
    }

    std::vector<TBloc> FBlocs;
    uint16_t FSignature = 0;
    size_t FMemoireMax = 0;
    void* FVue = nullptr;
    size_t FTailleVue = 0;
    std::mutex FVerrou;
    std::condition_variable FSignal;
    int64_t FEcrits = 0;
    bool FArret = false;
    bool FClos = false;
    std::thread FFil;
};

// A received stream that holds a base (its 4-byte size, then the image), its image written to
// the base's new file as the pieces come in order. A piece out of order (sent again, or after a
// gap), an image size the stream cannot hold, or a failed write drop the new file: the
// exploitation then writes the image itself, as for a stream nobody followed. The writes run on
// a thread of their own with each piece's buffer (taken over from the piece order, else a copy),
// so that the disk never holds the connection's loop up; at most TailleMaxEnAttente bytes wait
// for it. Once the reception's stream is in its file, an in-order piece is kept in the new file
// alone (GarderMorceau): the close reads the image from there (FluxRecu), and the bytes are
// stored once. Before the new file is dropped, or a write of the reception would overlap them,
// the kept bytes are copied into the reception's file, whose stream is then whole as before.
class TSuiviImageRecue : public TSuiviReception {
public:
    static constexpr size_t TailleMaxEnAttente = size_t(16) << 20;

    TSuiviImageRecue(std::unique_ptr<platform::ProgressiveReplacement> ANouveau, int64_t ATailleAnnoncee,
                     std::unique_ptr<TAnticipationImage> AAnticipation)
        : FNouveau(std::move(ANouveau)), FTailleAnnoncee(ATailleAnnoncee), FAnticipation(std::move(AAnticipation)) {}
    // The transfer is gone: nothing is given back.
    ~TSuiviImageRecue() override {
        Terminer(true);
        FAnticipation.reset();
        FNouveau.reset();
    }

    // The rows decoded ahead take at most the announced size's bytes.
    int64_t MemoireSuivi() const override { return FAnticipation ? FTailleAnnoncee : 0; }
    void RenoncerMemoireSuivi() override { FAnticipation.reset(); }

    // For the close's read, once the whole image is written to the new file: the blocks decoded
    // from it (their decoding goes on meanwhile); none otherwise.
    std::vector<TEntreesAnticipeesNetXi*> EntreesAnticipees() {
        if (!FAnticipation || !FNouveau || FTailleImage < 0 || FRecu < int64_t(sizeof FEntete) + FTailleImage ||
            !Terminer(false))
            return {};
        return FAnticipation->Commencees();
    }

    void MorceauRecu(int64_t APosition, const void* AOctets, int32_t ATaille) override {
        if (!FNouveau) return;
        if (APosition != FRecu || ATaille <= 0) return Abandonner();
        const auto* octets = static_cast<const uint8_t*>(AOctets);
        int64_t reste = ATaille;
        for (; FRecu < int64_t(sizeof FEntete) && reste > 0; --reste) FEntete[FRecu++] = *octets++;
        if (FTailleImage < 0 && FRecu == int64_t(sizeof FEntete)) {
            int32_t taille = 0;
            std::memcpy(&taille, FEntete, sizeof taille);
            if (taille <= 0 || int64_t(sizeof FEntete) + taille > FTailleAnnoncee) return Abandonner();
            FTailleImage = taille;
            if (FAnticipation && !FAnticipation->Demarrer(FNouveau->Descriptor(), FTailleImage)) FAnticipation.reset();
        }
        if (reste > 0) {
            const int64_t position = FRecu - int64_t(sizeof FEntete);
            const int64_t utile = std::min(reste, FTailleImage - position);
            if (utile > 0 && !Ecrire(octets, size_t(utile), position)) return Abandonner();
            FRecu += reste;
        }
    }

    // The usual piece, all image bytes in order once the size is known: its buffer goes to the
    // thread as it is, and a buffer already written comes back in its place.
    void MorceauRecuPris(int64_t APosition, TBytes& AOctets) override {
        if (!PrendraitMorceau(APosition, int64_t(AOctets.size())))
            return MorceauRecu(APosition, AOctets.data(), int32_t(AOctets.size()));
        const int64_t taille = int64_t(AOctets.size());
        if (!Confier(AOctets, FRecu - int64_t(sizeof FEntete))) return Abandonner();
        FRecu += taille;
    }

    bool PrendraitMorceau(int64_t APosition, int64_t ATaille) override {
        return FNouveau && FTailleImage >= 0 && APosition == FRecu && ATaille > 0 &&
               FRecu - int64_t(sizeof FEntete) + ATaille <= FTailleImage;
    }

    bool GarderMorceau(int64_t APosition, TBytes& AOctets, int AFichier) override {
        const int64_t taille = int64_t(AOctets.size());
        if (!PrendraitMorceau(APosition, taille) || !Confier(AOctets, FRecu - int64_t(sizeof FEntete))) return false;
        if (FFinGarde == FDebutGarde) FDebutGarde = APosition;
        FFinGarde = APosition + taille;
        FFichierRecu = AFichier;
        FRecu += taille;
        return true;
    }

    bool RendreMorceauxGardes(int64_t APosition, int64_t ATaille) override {
        if (FFinGarde > FDebutGarde && APosition < FFinGarde && ATaille > FDebutGarde - APosition) Abandonner();
        return !FPerdu;
    }

    TStream* FluxRecu(TStream* AReception) override {
        if (FFinGarde == FDebutGarde) return FPerdu ? nullptr : AReception;
        // The whole image in the new file, all of it written: read from there.
        if (FTailleImage >= 0 && FRecu >= int64_t(sizeof FEntete) + FTailleImage && Terminer(false)) {
            auto vue = std::make_shared<platform::TVueFichier>();
            // The rows decoded as the pieces came are not read from it again: their pages are
            // not brought in ahead.
            const bool ouverte =
                vue->OuvrirSauf(FNouveau->Descriptor(), FAnticipation ? FAnticipation->PlagesDecodees()
                                                                      : std::vector<std::pair<size_t, size_t>>());
            if (ouverte && int64_t(vue->Taille()) >= FTailleImage) {
                FFluxGarde = std::make_unique<TFluxImageGardee>(AReception, std::move(vue), int64_t(sizeof FEntete),
                                                                FTailleImage);
                return FFluxGarde.get();
            }
        }
        Abandonner();
        return FPerdu ? nullptr : AReception;
    }

    // The new file, when it holds the whole image of ATaille bytes that follows the stream's size.
    std::unique_ptr<platform::ProgressiveReplacement> Prendre(int64_t ATaille) {
        if (!FNouveau || FTailleImage != ATaille || FRecu < int64_t(sizeof FEntete) + ATaille) return nullptr;
        if (!Terminer(false)) {
            FNouveau.reset();
            return nullptr;
        }
        return std::move(FNouveau);
    }

private:
    struct TMorceau {
        int64_t Position;
        TBytes Octets;
    };

    bool Ecrire(const uint8_t* AOctets, size_t ATaille, int64_t APosition) {
        TBytes octets;
        {
            std::lock_guard<std::mutex> verrou(FVerrou);
            if (FEchec) return false;
            octets = PrendreLibre();
        }
        octets.assign(AOctets, AOctets + ATaille);
        return Confier(octets, APosition);
    }

    // A buffer written already, or none (under the lock).
    TBytes PrendreLibre() {
        TBytes octets;
        if (!FLibres.empty()) {
            octets = std::move(FLibres.back());
            FLibres.pop_back();
        }
        return octets;
    }

    // Queues the bytes of AOctets for the thread, their buffer with them; AOctets gets a buffer
    // already written in return, or none. False, nothing queued and AOctets as it was, once the
    // new file failed or without a thread.
    bool Confier(TBytes& AOctets, int64_t APosition) {
        if (!FFil.joinable()) {
            if (FFin) return false;
            try {
                FFil = std::thread([this] { Boucle(); });
            } catch (const std::system_error&) {
                return false;
            }
        }
        std::unique_lock<std::mutex> verrou(FVerrou);
        FSignal.wait(verrou, [&] { return FEnAttente < TailleMaxEnAttente || FEchec; });
        if (FEchec || FFin) return false;
        TBytes rendu = PrendreLibre();
        FEnAttente += AOctets.size();
        FFile.push_back({APosition, std::move(AOctets)});
        AOctets = std::move(rendu);
        verrou.unlock();
        FSignal.notify_all();
        return true;
    }

    // Writes what comes until the end is asked and nothing waits; once the new file failed or
    // was let go, nothing more is written.
    void Boucle() {
        std::unique_lock<std::mutex> verrou(FVerrou);
        for (;;) {
            FSignal.wait(verrou, [&] { return FFin || !FFile.empty(); });
            if (FFile.empty()) return;
            TMorceau morceau = std::move(FFile.front());
            FFile.pop_front();
            const bool nouveau = !FEchec;
            verrou.unlock();
            const bool ecrit =
                !nouveau || FNouveau->Write(morceau.Octets.data(), morceau.Octets.size(), morceau.Position);
            if (nouveau && ecrit && FAnticipation)
                FAnticipation->Ecrits(morceau.Position + int64_t(morceau.Octets.size()));
            verrou.lock();
            FEnAttente -= morceau.Octets.size();
            FEchec = FEchec || !ecrit;
            if (FLibres.size() < 4) FLibres.push_back(std::move(morceau.Octets));
            FSignal.notify_all();
        }
    }

    // Ends the thread once it wrote what waits (ADelaisser: those writes left out); whether
    // every write to the new file succeeded.
    bool Terminer(bool ADelaisser) {
        {
            std::lock_guard<std::mutex> verrou(FVerrou);
            FFin = true;
            if (ADelaisser) FEchec = true;
        }
        FSignal.notify_all();
        if (FFil.joinable()) FFil.join();
        return !FEchec;
    }

    // The new file dropped, the bytes kept there first copied into the reception's file (lost
    // when a write of the new file failed).
    void Abandonner() {
        const bool ecrit = Terminer(false);
        FAnticipation.reset();
        if (FFinGarde > FDebutGarde) {
            FPerdu = !ecrit || !RendreGarde();
            FDebutGarde = FFinGarde = 0;
        }
        FEchec = true;
        FNouveau.reset();
    }

    bool RendreGarde() {
        const int source = FNouveau ? FNouveau->Descriptor() : -1;
        std::vector<uint8_t> tampon(size_t(1) << 20);
        for (int64_t position = FDebutGarde; position < FFinGarde;) {
            const size_t n = size_t(std::min<int64_t>(int64_t(tampon.size()), FFinGarde - position));
            const ssize_t lus = source < 0 ? -1 : ::pread(source, tampon.data(), n, off_t(position - int64_t(sizeof FEntete)));
            if (lus < 0 && errno == EINTR) continue;
            if (lus <= 0 || !platform::WriteAllAt(FFichierRecu, tampon.data(), size_t(lus), position)) return false;
            position += lus;
        }
        return true;
    }

    std::unique_ptr<platform::ProgressiveReplacement> FNouveau;
    int64_t FTailleAnnoncee;
    int64_t FRecu = 0;
    uint8_t FEntete[4] = {};
    int64_t FTailleImage = -1;
    // The run of the stream kept in the new file alone, and the reception's file it belongs to.
    int64_t FDebutGarde = 0;
    int64_t FFinGarde = 0;
    int FFichierRecu = -1;
    bool FPerdu = false; // kept bytes could not be given back
    std::unique_ptr<TFluxImageGardee> FFluxGarde;
    // Read by the writing thread while it lives: set before it starts, let go once it ended.
    std::unique_ptr<TAnticipationImage> FAnticipation;
    std::mutex FVerrou;
    std::condition_variable FSignal;
    std::deque<TMorceau> FFile;
    std::vector<TBytes> FLibres; // buffers written, for the next pieces
    size_t FEnAttente = 0;
    bool FFin = false;
    bool FEchec = false; // the new file failed, or is let go
    std::thread FFil;
};

} // namespace

std::unique_ptr<TSuiviReception> TGestionExploitationFluxNetBaseBrv::SuivreReception(int32_t, TInfosFlux*,
                                                                                   int64_t ATaille) {
    TNetBase* base = GetNetBaseCourante();
    auto* fichier = base ? dynamic_cast<TFichierNetBase*>(base->Fichier()) : nullptr;
    std::unique_ptr<platform::ProgressiveReplacement> nouveau = fichier ? fichier->OuvrirImageProgressive() : nullptr;
    if (!nouveau) return nullptr;
    return std::make_unique<TSuiviImageRecue>(std::move(nouveau), ATaille, TAnticipationImage::Preparer(base, ATaille));
}

void TGestionExploitationFluxNetBaseBrv::ExploiterFlux(int32_t AIdentClient, TInfosFlux* AInfos, TStream* AFlux) {
    ExploiterFluxSuivi(AIdentClient, AInfos, AFlux, nullptr);
}

void TGestionExploitationFluxNetBaseBrv::ExploiterFluxSuivi(int32_t AIdentClient, TInfosFlux* AInfos, TStream* AFlux,
                                                            TSuiviReception* ASuivi) {
    TNetBase* base = GetNetBaseCourante();
    TParametresTachesAuto* avant = base ? ParametresTachesAutoDe(base->BaseXi()) : nullptr;
    TypeParametresArchivageVarenta archivage;
    TypeParametresSauvegarde sauvegarde;
    std::array<TypeParametresSauvegarde, 2> sauvegardesTlx;
    std::array<TypeArchivageAutomatiqueTlx, 2> archivagesTlx;
    if (avant) {
        archivage = avant->Valeurs().ArchivageVarenta;
        sauvegarde = avant->Valeurs().SauvegardeVarenta;
        sauvegardesTlx = avant->Valeurs().SauvegardeTlx;
        archivagesTlx = avant->Valeurs().ArchivageTlx;
    }
    // The sent image is written to its new file while the base is read from it: when the read
    // leaves the base as sent, that file is put in place rather than the whole base written
    // again (below). The lent bytes outlive the writing, which the withdrawal ends.
    const int64_t debut = AFlux->Position();
    TOctetsPretes image;
    auto* fichier = base ? dynamic_cast<TFichierNetBase*>(base->Fichier()) : nullptr;
    // Its skeleton is built from it meanwhile too, for the case where it becomes the file, unless
    // the file's own walk runs on a thread once the close is answered: the image's digests,
    // hashed on several threads beside the read, slowed down the read the close waits for.
    auto* squelette = base ? dynamic_cast<TGestionSqueletteNetBase*>(GestionSqueletteDe(base)) : nullptr;
    if (squelette && squelette->SqueletteParcouruSurFil()) squelette = nullptr;
    struct TRetrait {
        TFichierNetBase* Fichier;
        TGestionSqueletteNetBase* Squelette;
        ~TRetrait() {
            if (Fichier) Fichier->ProposerImage(nullptr, 0);
            if (Squelette) Squelette->AbandonnerSqueletteImage();
        }
    } retrait{fichier, squelette};
    auto* suivi = dynamic_cast<TSuiviImageRecue*>(ASuivi);
    // The rows decoded as the pieces came, offered to the read of the image they came in.
    std::vector<TEntreesAnticipeesNetXi*> anticipees;
    if (fichier && PreterContenuTaille(AFlux, image)) {
        if (suivi && debut == 0) anticipees = suivi->EntreesAnticipees();
        // Written already as the pieces came, when they came in order from the stream's start (the
        // stream then reads its image from that very file).
        std::unique_ptr<platform::ProgressiveReplacement> ecrite =
            suivi && debut == 0 ? suivi->Prendre(image.Taille) : nullptr;
        if (ecrite)
            fichier->PreparerImageEcrite(image.Adresse, image.Taille, std::move(ecrite));
        else
            fichier->PreparerImage(image.Adresse, image.Taille);
        if (squelette) squelette->PreparerSqueletteImage(image.Adresse, image.Taille);
    }
    AFlux->SetPosition(debut);
    {
        const TOffreEntreesAnticipees offre(base, image.Adresse, std::move(anticipees));
        TGestionExploitationFluxNetBase::ExploiterFlux(AIdentClient, AInfos, AFlux);
    }
    bool inchangee = true;
    if (avant) {
        const TParametresTachesAuto::TValeurs lues = avant->Valeurs();
        // The server's own backup and archive settings stay those of the server.
        avant->SetArchivageVarenta(archivage);
        avant->SetSauvegardeVarenta(sauvegarde);
        for (bool cs : {false, true}) {
            avant->SetSauvegardeTlx(cs, sauvegardesTlx[cs ? 1 : 0]);
            avant->SetArchivageTlx(cs, archivagesTlx[cs ? 1 : 0]);
        }
        inchangee = inchangee && avant->Valeurs() == lues;
    }
    // A base that its read left as it was sent is the file it was sent as.
    if (inchangee && fichier && image.Adresse && fichier->ImageLueIntacte())
        fichier->ProposerImage(image.Adresse, image.Taille);
    ComPtr<IResultat> resultat;
    try {
        base->Enregistrer(nullptr, resultat);
    } catch (const Exception& E) {
        // Read whole but not saved (a disk too full for its new file): left in memory, the
        // received base would take commits that the file's journal then replays on the former
        // one at the next start.
        RefuserBaseRecue(base, AIdentClient, E.Message());
        if (IGestionSqueletteNetBase* gestion = GestionSqueletteDe(base)) gestion->ActualiserSquelette();
        throw;
    }
    if (squelette && fichier && fichier->ImageMiseEnPlace() &&
        squelette->AdopterSqueletteImage(image.Adresse, image.Taille))
        return;
    if (IGestionSqueletteNetBase* gestion = GestionSqueletteDe(base)) gestion->ActualiserSquelette();
}

// External files ----------------------------------------------------------------------------

bool TGestionTransactionnelFichierExterne::CreerFichierPhysique(const String& ACheminRelatif, uint32_t AGenre,
                                                                const TBytes& AContenu) {
    const String chemin = FTableFichierExterne->CheminCompletDuGenre(AGenre, ACheminRelatif);
    if (chemin.empty()) return false;
    const fs::path fichier(ToUtf8(chemin));
    // For the server's account alone, as the file store writes its files and folders (a pupil's
    // photo, a teacher's document): received with a base, they were readable by every account of
    // the machine.
    if (!platform::CreatePrivateFolders(fichier.parent_path().string()))
        TResultatFichierExterne::Lever(CodeFichierExterneErreurRepertoires, FromUtf8(fichier.parent_path().string()));
    // Written beside and renamed over the file: a file of that name keeps its content when the
    // write fails.
    TPointerStream contenu(AContenu.data(), int64_t(AContenu.size()));
    if (!EcrireContenuFichierExterne(chemin, contenu, 0600, false))
        throw EFCreateError(Format(rtl_messages::SFCreateErrorEx, chemin, SysErrorMessage(errno)));
    return true;
}

int32_t TGestionTransactionnelFichierExterneServeur::Commit(TStream* AFlux) {
    int32_t compte = 0;
    TBinaryFormatterWithSize formateur(TEncoding::UTF8(), true, AFlux, false);
    // Each entry begins with its kind and its path under that kind's folder.
    const auto lireEntree = [&formateur](uint32_t& AGenre, String& ARelatif) {
        int32_t genre = 0;
        formateur.ReadLongInt(genre);
        formateur.ReadString(ARelatif);
        AGenre = uint32_t(genre);
    };
    uint32_t genre = 0;
    String relatif;
    const int32_t suppressions = LireCompteFluxExterne(formateur, AFlux, 8);
    for (int32_t i = 0; i < suppressions; ++i) {
        lireEntree(genre, relatif);
        const String chemin = FTableFichierExterne->CheminCompletDuGenre(genre, relatif);
        if (chemin.empty()) continue;
        if (TFile::Exists(chemin)) TFile::Delete(chemin);
        if (!TFile::Exists(chemin)) ++compte;
    }
    const int32_t creations = LireCompteFluxExterne(formateur, AFlux, 12);
    for (int32_t i = 0; i < creations; ++i) {
        lireEntree(genre, relatif);
        TBytes contenu(size_t(LireCompteFluxExterne(formateur, AFlux, 1)));
        if (!contenu.empty()) formateur.ReadBuffer(contenu.data(), int32_t(contenu.size()));
        if (CreerFichierPhysique(relatif, genre, contenu)) ++compte;
    }
    return compte;
}

// User parameters ---------------------------------------------------------------------------

bool TGestionFluxParametresUtilisateur::EstGestionnaire(TInfosFlux* AInfos, TypeTraitementFlux) {
    return dynamic_cast<TInfosFluxParametresUtilisateur*>(AInfos);
}

bool TGestionFluxParametresUtilisateur::Autorise(IDroitsFluxServeur* ADroits, int32_t AIdentClient, TInfosFlux* AInfos,
                                                 TypeTraitementFlux) {
    auto* infos = static_cast<TInfosFluxParametresUtilisateur*>(AInfos);
    return ADroits->PeutAccederParametresUtilisateur(AIdentClient, infos->EstProfesseur, infos->NumeroUtilisateur,
                                                     infos->NumeroProfesseur);
}

String TGestionFluxParametresUtilisateur::NomFichier(const TInfosFluxParametresUtilisateur& AInfos) {
    // A previous year's base would be found by a service this server does not register.
    TNetBase* base = AInfos.GenreBase == GBD_BasePubliee ? GetNetBase(0) : nullptr;
    if (!base || base->NomFichier().empty()) return String();
    return base->NomFichierParametresUtilisateur(AInfos.EstProfesseur ? 1 : 0,
                                                 AInfos.EstProfesseur ? AInfos.NumeroProfesseur : AInfos.NumeroUtilisateur,
                                                 uint8_t(AInfos.Produit));
}

void TGestionFluxParametresUtilisateur::ProduireFlux(TInfosFlux* AInfos, TStream* AFlux, std::unique_ptr<TInfosFlux>&) {
    const String nom = NomFichier(*static_cast<TInfosFluxParametresUtilisateur*>(AInfos));
    try {
        if (!nom.empty() && TFile::Exists(nom)) {
            TFileStream fichier(nom, fmOpenRead | fmShareDenyWrite, TDroitsFichier{0666, false});
            AFlux->CopyFrom(fichier, 0);
            return;
        }
    } catch (const Exception&) {
    }
    AFlux->SetSize(0);
}

void TGestionFluxParametresUtilisateur::FinProduction(int32_t AIdentClient, TInfosFlux*) {
    if (ComPtr<IDroitsFluxServeur> droits = ExtensionDe<IDroitsFluxServeur>()) droits->LibererVerrouConnexion(AIdentClient);
}

void TGestionFluxParametresUtilisateur::ExploiterFlux(int32_t, TInfosFlux* AInfos, TStream* AFlux) {
    auto* infos = static_cast<TInfosFluxParametresUtilisateur*>(AInfos);
    const String nom = NomFichier(*infos);
    TNetBase* base = GetNetBase(0);
    if (nom.empty() || !base || !TFile::Exists(base->NomFichier())) return;
    // The user's former file stays whole until the new one is entirely on disk; a write that
    // fails leaves it and is journalled (the client has had its answer).
    std::error_code e;
    fs::create_directories(fs::path(ToUtf8(nom)).parent_path(), e);
    std::string octets(size_t(std::max<int64_t>(AFlux->Size(), 0)), '\0');
    AFlux->SetPosition(0);
    if (!octets.empty()) AFlux->ReadBuffer(octets.data(), int32_t(octets.size()));
    if (!platform::ReplaceFileContent(ToUtf8(nom), octets.data(), octets.size(), 0644)) {
        const String cause = SysErrorMessage(errno);
        JournaliserErreurFlux(Format(gestionnaires_flux_messages::SEchecAccesFichier, nom), cause);
    }
}

// Archived bases ----------------------------------------------------------------------------

bool TGestionFluxBaseArchivee::EstGestionnaire(TInfosFlux* AInfos, TypeTraitementFlux ASens) {
    return ASens == TF_Production && dynamic_cast<TInfosProductionFluxBaseArchivee*>(AInfos);
}

std::vector<String> TGestionFluxBaseArchivee::RepertoiresAutorises() {
    std::vector<String> repertoires{TParametresTachesAuto::RepertoireSauvegardesParDefaut(),
                                    TParametresTachesAuto::RepertoireArchivesParDefaut()};
    TNetBase* base = GetNetBase(0);
    if (TParametresTachesAuto* p = base ? ParametresTachesAutoDe(base->BaseXi()) : nullptr) {
        const auto& v = p->Valeurs();
        // A folder stored before folders were checked, or in a base read from elsewhere, counts
        // only when the server allows it.
        const auto ajouter = [&](const String& ADossier) {
            if (TDossiersTaches::Autorise(ADossier, base->NomFichier())) repertoires.push_back(ADossier);
        };
        for (const auto& s : v.SauvegardeTlx) ajouter(s.RepertoireSauvegarde);
        for (const auto& a : v.ArchivageTlx) ajouter(a.Repertoire);
        ajouter(v.SauvegardeVarenta.RepertoireSauvegarde);
        ajouter(v.ArchivageVarenta.RepertoireArchivage);
    }
    return repertoires;
}

bool TGestionFluxBaseArchivee::CheminArchiveAutorise(const String& AChemin, const std::vector<String>& ARepertoires) {
    const String extension = LowerCase(ExtractFileExt(AChemin));
    if (extension != u".zip" && extension != u".arch" && extension != u".tlx" && extension != u".tmp") return false;
    const std::string fichier = CheminResoluFlux(AChemin);
    // Only a backup or an archive this server wrote, where it wrote it: never a file a client
    // names elsewhere, nor one put into those folders by anyone else.
    if (fichier.empty() || !fs::is_regular_file(fichier) || !EstCopieServeur(AChemin)) return false;
    for (const String& repertoire : ARepertoires) {
        if (repertoire.empty()) continue;
        const std::string racine = CheminResoluFlux(repertoire);
        if (!racine.empty() && fichier.size() > racine.size() + 1 && fichier.compare(0, racine.size(), racine) == 0 &&
            fichier[racine.size()] == '/')
            return true;
    }
    return false;
}

bool TGestionFluxBaseArchivee::Autorise(IDroitsFluxServeur* ADroits, int32_t AIdentClient, TInfosFlux* AInfos,
                                        TypeTraitementFlux) {
    return ADroits->PeutRecevoirBase(AIdentClient) &&
           CheminArchiveAutorise(static_cast<TInfosProductionFluxBaseArchivee*>(AInfos)->CheminArchive,
                                 RepertoiresAutorises());
}

void TGestionFluxBaseArchivee::ProduireFlux(TInfosFlux* AInfos, TStream* AFlux,
                                            std::unique_ptr<TInfosFlux>& AInfosProduit) {
    auto* demande = static_cast<TInfosProductionFluxBaseArchivee*>(AInfos);
    const String& chemin = demande->CheminArchive;
    try {
        const String date = FormatDateTime(u"dd/mm/yyyy hh:nn", TFile::LastWriteTime(chemin));
        auto produit = std::make_unique<TInfosFluxBaseArchiveProduit>();
        produit->SansCompression = demande->SansCompression;
        produit->DateArchive = date;
        if (LowerCase(ExtractFileExt(chemin)) == u".zip") {
            // Through the bounded reader: the archive is outside input, and the entry may
            // not inflate past what the settings allow.
            TLecteurZipBorne archive(chemin);
            const int32_t i = archive.ChercherExtension(u".tlx");
            if (i >= 0) {
                archive.LireDansFlux(i, AFlux);
                produit->NomFichier = ExtractFileName(archive.Entree(i).Nom);
                AInfosProduit = std::move(produit);
            }
            return;
        }
        TFileStream fichier(chemin, fmOpenRead | fmShareDenyNone, TDroitsFichier{0666, false});
        AFlux->CopyFrom(fichier, 0);
        produit->NomFichier = chemin;
        AInfosProduit = std::move(produit);
    } catch (const Exception& E) {
        throw Exception(Format(gestionnaires_flux_messages::SEchecAccesFichier, E.Message()));
    }
}

void TGestionFluxBaseArchivee::FinProduction(int32_t AIdentClient, TInfosFlux* AInfos) {
    auto* demande = static_cast<TInfosProductionFluxBaseArchivee*>(AInfos);
    String date;
    try {
        date = FormatDateTime(u"dd/mm/yyyy hh:nn", TFile::LastWriteTime(demande->CheminArchive));
    } catch (const Exception&) {
    }
    SignalerGenreBaseDemandee(AIdentClient, demande->GenreBase, date);
}

void EnregistrerGestionnairesFluxServeur(IGestionnaireTransfertFluxServeur* AGestionnaire) {
    auto* gestionnaire = dynamic_cast<TGestionnaireTransfertFluxServeur*>(AGestionnaire);
    if (!gestionnaire) return;
    ComPtr<TGestionFluxParametresUtilisateur> parametres(new TGestionFluxParametresUtilisateur);
    parametres->TailleMax = gestionnaire->Limites().TailleMaxParametresUtilisateur;
    for (ComPtr<IGestionFlux> gestion : {ComPtr<IGestionFlux>(new TGestionProductionFluxNetBase),
                                         ComPtr<IGestionFlux>(new TGestionExploitationFluxNetBaseBrv),
                                         ComPtr<IGestionFlux>(parametres.get()),
                                         ComPtr<IGestionFlux>(new TGestionFluxBaseArchivee)})
        gestionnaire->AjouterGestionFlux(gestion.get());
}
