// The stream transfer orders as clients send them: the input is a sequence of orders, each a
// byte naming the connection it comes from (1 or 2, by its low bit), a four-byte length L, then
// L bytes of the order in request form (class identity, then its request part). Each order is
// read, run on the server's transfer manager from its connection, and its reply written when
// one is awaited. The server's own stream managers come first, with a school base in service
// over a file on /dev/shm (the core grants connection 1 everything and connection 2 nothing):
// the base goes out whole or as a minimal stream, comes back to replace the base in service
// (with its external files; the rows of its log decoded from its image as the pieces come, on a
// thread that walks the image's sections, whatever their count), users' parameter files go both
// ways; so the descriptions and the streams they take are checked as a peer's. A last manager takes every other description,
// produces a fixed content and reads whatever it is given to exploit, so that the pieces, the
// bounds, the budget of what the transfers hold, their temporary files and the inflating of
// received streams are reached; the bounds are small, as the fuzzer's memory is. An input
// that may have replaced the base gets a fresh base for the next, and users' files go with
// each input, so that every input meets the same server.

#include "data/persistence/NetXi.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "foundation/rtl/Encoding.h"
#include "fuzz/CibleFuzz.h"
#include "foundation/files/NomsFichiers.h"
#include "fuzz/FichierFuzz.h"
#include "host/InvocateurMultiple.h"
#include "server/transfers/CommandesTransfertFlux.h"
#include "server/transfers/GestionnaireTransfertFluxServeur.h"
#include "server/transfers/GestionnairesFlux.h"
#include "server/transfers/InfosFluxServeur.h"
#include "server/transfers/tests/BasePublieeEssai.h"
#include "tables/remaining/TableBrv_InformationBase.h"
#include "transport/FluxZlib.h"
#include "transport/orders/ModesSerialisation.h"

#include <cstring>
#include <memory>
#include <string_view>

namespace {

class TGestionFluxFuzz : public TGestionFlux, public virtual IControleAccesFlux {
    TLX_CLASS(TGestionFluxFuzz, TGestionFlux)
    TLX_INTERFACES(IControleAccesFlux)
public:
    bool EstGestionnaire(TInfosFlux*, TypeTraitementFlux) override { return true; }
    void ProduireFlux(TInfosFlux*, TStream* AFlux, std::unique_ptr<TInfosFlux>& AInfosProduit) override {
        static const TBytes contenu = [] {
            TBytes octets(100000);
            for (size_t i = 0; i < octets.size(); ++i) octets[i] = uint8_t(i * 31 >> 3);
            return octets;
        }();
        AFlux->WriteBuffer(contenu.data(), int32_t(contenu.size()));
        AInfosProduit = std::make_unique<TInfosFlux>();
    }
    void ExploiterFlux(int32_t, TInfosFlux*, TStream* AFlux) override {
        uint8_t tampon[4096];
        while (AFlux->Read(tampon, sizeof tampon) > 0) {}
    }
    void VerifierAcces(int32_t, TInfosFlux*, TypeTraitementFlux) override {}
};
TLX_CLASS_IMPL(TGestionFluxFuzz)

// The core's answers: connection 1 may do everything, connection 2 nothing.
class TDroitsFluxFuzz : public TObjetInterfacable, public virtual IDroitsFluxServeur {
    TLX_CLASS(TDroitsFluxFuzz, TObjetInterfacable)
    TLX_INTERFACES(IDroitsFluxServeur)
public:
    TDroitsFluxFuzz() : TObjetInterfacable(true) {}
    bool PeutRecevoirBase(int32_t AIdentConnexion) override { return AIdentConnexion == 1; }
    bool PeutRemplacerBase(int32_t AIdentConnexion) override { return AIdentConnexion == 1; }
    bool PeutAccederParametresUtilisateur(int32_t AIdentConnexion, bool, uint32_t, uint32_t) override {
        return AIdentConnexion == 1;
    }
    void MaintenirVerrouModeExclusif() override {}
    void LibererVerrouConnexion(int32_t) override {}
};
TLX_CLASS_IMPL(TDroitsFluxFuzz)

constexpr TypeLimitesTransfertFlux kLimitesFuzz{1024 * 1024, 4, 4 * 1024 * 1024, 256 * 1024, 16 * 1024 * 1024, 64 * 1024};

// The base in service, over its file; made again when an input may have replaced it.
struct TBaseServiceFuzz {
    std::filesystem::path Dossier = DossierFuzz() / "transferts";
    std::unique_ptr<essaibasepubliee::TBasesPublieesEssai> Bases;

    void Creer() {
        Bases.reset();
        std::error_code e;
        std::filesystem::remove_all(Dossier, e);
        std::filesystem::create_directories(Dossier);
        Bases = std::make_unique<essaibasepubliee::TBasesPublieesEssai>();
        Bases->Creer(CheminDeSysteme((Dossier / "College.tlx").string()));
        Bases->Base()->Contact->SetIndicatifTelephonique(u"+31");
        Bases->Enregistrer();
        Bases->Squelette->ActualiserSquelette();
        // Waited for: the walk's thread must not run on into the process's exit, where the
        // digests' library is already torn down (a one-input run ends before the walk).
        Bases->Squelette->Squelette();
    }
    // Users' parameter files are written beside the base: none outlives its input.
    void Nettoyer() {
        std::error_code e;
        for (const auto& entree : std::filesystem::directory_iterator(Dossier, e))
            if (entree.is_directory(e)) std::filesystem::remove_all(entree.path(), e);
    }
};

// Kept to the end of the process, never freed: at its exit the run time's own objects that a
// base stands on may already be gone.
TBaseServiceFuzz& BaseServiceFuzz() {
    static TBaseServiceFuzz* base = [] {
        // The fuzzer's bases are small: every block read straight into its rows is read ahead,
        // and decoded as an upload's pieces come.
        TNetXi::SeuilLectureEnAvance = 1;
        auto* b = new TBaseServiceFuzz;
        b->Creer();
        return b;
    }();
    return *base;
}

// The class of the description that replaces the base: an input without it leaves the base.
bool PeutRemplacerLaBaseFuzz(const uint8_t* AData, size_t ATaille) {
    const std::string_view entree(reinterpret_cast<const char*>(AData), ATaille);
    return entree.find("TInfosExploitationFluxNetBase") != std::string_view::npos;
}

// One order of the input: read, run from its connection, answered.
void ExecuterOrdreFuzz(uint32_t AConnexion, const uint8_t* AOctets, size_t ATaille) {
    TPointerStream flux(AOctets, int64_t(ATaille));
    TBinaryFormatter lecture(nullptr, true, &flux, false);
    std::unique_ptr<TObject> objet(lecture.ReadObject(&TFSModeRequete::ClassInfo));
    auto* ordre = dynamic_cast<TCommandeReseau*>(objet.get());
    if (!ordre || !(Is<TCommandeDemanderInfosFlux>(ordre) || Is<TCommandeDemanderFlux>(ordre) ||
                    Is<TCommandeEnvoyerInfosFlux>(ordre) || Is<TCommandeEnvoyerFlux>(ordre) ||
                    Is<TCommandeSignalerTransfertFluxTermine>(ordre)))
        return;
    ordre->DonneesConnexion = AConnexion;
    ComPtr<IResultat> resultat;
    ordre->ExecuterLocalement(resultat);
    if (!ordre->AvecReponse()) return;
    TMemoryStream reponse;
    TBinaryFormatter(nullptr, true, &reponse, false).WriteObject(ordre, &TFSModeReponse::ClassInfo);
}

struct TEnregistrementFuzz {
    TBytes Octets;
    void Ajouter(uint8_t AConnexion, TObject* AOrdre) {
        TMemoryStream flux;
        TBinaryFormatter(nullptr, true, &flux, false).WriteObject(AOrdre, &TFSModeRequete::ClassInfo);
        const TBytes ordre = Contenu(flux);
        const uint32_t taille = uint32_t(ordre.size());
        Octets.push_back(AConnexion);
        Octets.insert(Octets.end(), reinterpret_cast<const uint8_t*>(&taille), reinterpret_cast<const uint8_t*>(&taille) + 4);
        Octets.insert(Octets.end(), ordre.begin(), ordre.end());
    }
};

} // namespace

extern "C" int TLX_FUZZ_ENTREE(transfer_orders)(const uint8_t* AData, size_t ATaille) {
    TBaseServiceFuzz& base = BaseServiceFuzz();
    TGestionnaireInvocateursMultiples evenements;
    ComPtr<TGestionnaireTransfertFluxServeur> gestionnaire(new TGestionnaireTransfertFluxServeur(&evenements, kLimitesFuzz));
    EnregistrerGestionnairesFluxServeur(gestionnaire.get());
    gestionnaire->AjouterGestionFlux(new TGestionFluxFuzz);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireTransfertFluxServeur::IID,
                                                       static_cast<IGestionnaireTransfertFluxServeur*>(gestionnaire.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IDroitsFluxServeur::IID, static_cast<IDroitsFluxServeur*>(new TDroitsFluxFuzz));
    for (size_t p = 0; p + 5 <= ATaille;) {
        const uint32_t connexion = 1 + (AData[p] & 1);
        uint32_t longueur;
        std::memcpy(&longueur, AData + p + 1, 4);
        p += 5;
        const size_t n = std::min<size_t>(longueur, ATaille - p);
        try {
            ExecuterOrdreFuzz(connexion, AData + p, n);
        } catch (const Exception&) {
        }
        p += n;
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(IDroitsFluxServeur::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireTransfertFluxServeur::IID);
    gestionnaire = nullptr;
    // Whatever the transfers held went with them.
    base.Nettoyer();
    if (PeutRemplacerLaBaseFuzz(AData, ATaille)) base.Creer();
    return 0;
}

// The byte that names connection 1, which the core grants everything.
constexpr uint8_t kConnexionAutoriseeFuzz = 2;

// A base file as a client sends it: one sized block.
TBytes FluxBaseEnvoyeeFuzz(const TBytes& AFichier) {
    TMemoryStream contenu, flux;
    contenu.WriteBuffer(AFichier.data(), int32_t(AFichier.size()));
    contenu.SetPosition(0);
    TBinaryFormatterWithSize(TEncoding::UTF8(), true, &flux, false).WriteStream(&contenu);
    return Contenu(flux);
}

// The orders of an upload of AOctets from connection 1, raw or not, in pieces of APiece bytes,
// then its close.
TBytes EnvoiBaseFuzz(const TBytes& AOctets, bool ABrut, size_t APiece) {
    TEnregistrementFuzz envoi;
    auto infos = std::make_unique<TInfosExploitationFluxNetBase>();
    infos->SansCompression = ABrut;
    TCommandeEnvoyerInfosFlux ouverture(nullptr, std::move(infos), int64_t(AOctets.size()));
    ouverture.SetAvecReponse(true);
    envoi.Ajouter(kConnexionAutoriseeFuzz, &ouverture);
    for (size_t p = 0; p < AOctets.size(); p += APiece) {
        TCommandeEnvoyerFlux piece(nullptr, 1, int32_t(p),
                                   TBytes(AOctets.begin() + ptrdiff_t(p),
                                          AOctets.begin() + ptrdiff_t(std::min(AOctets.size(), p + APiece))));
        envoi.Ajouter(kConnexionAutoriseeFuzz, &piece);
    }
    TCommandeSignalerTransfertFluxTermine cloture(nullptr, 1, true);
    envoi.Ajouter(kConnexionAutoriseeFuzz, &cloture);
    return envoi.Octets;
}

// A download and an upload, compressed and raw, as a client's orders make them, and pieces of
// another connection; the descriptions of the server's own streams; the base in service sent
// back; a user's parameter file both ways; uploads holding one byte each at their far end; a
// parameter file that inflates far past what one can be.
void TLX_FUZZ_GRAINES(transfer_orders)(std::vector<TGraine>& AGraines) {
    {
        TEnregistrementFuzz descriptions;
        auto base = std::make_unique<TInfosProductionFluxNetBase>();
        base->Empreintes = {1, 2, 3, 4};
        base->NomsAIgnorer = {u"ARTICLES", u"NOTIFICATIONS"};
        TCommandeDemanderInfosFlux demandeBase(nullptr, std::move(base));
        demandeBase.SetAvecReponse(true);
        descriptions.Ajouter(1, &demandeBase);
        auto utilisateur = std::make_unique<TInfosFluxParametresUtilisateur>();
        utilisateur->EstProfesseur = true;
        utilisateur->NumeroProfesseur = 42;
        utilisateur->Produit = PVQ_TLX;
        utilisateur->GenreBase = GBD_BasePubliee;
        utilisateur->NomBase = u"College";
        TCommandeDemanderInfosFlux demandeUtilisateur(nullptr, std::move(utilisateur));
        demandeUtilisateur.SetAvecReponse(true);
        descriptions.Ajouter(2, &demandeUtilisateur);
        auto archive = std::make_unique<TInfosProductionFluxBaseArchivee>();
        archive->CheminArchive = u"/srv/archives/College.zip";
        archive->GenreBase = GBD_BaseArchive;
        TCommandeDemanderInfosFlux demandeArchive(nullptr, std::move(archive));
        demandeArchive.SetAvecReponse(true);
        descriptions.Ajouter(1, &demandeArchive);
        for (const char16_t* chemin : {u"/tmp/../etc/passwd.tlx", u"Sauvegardes/College.ARCH"}) {
            auto ailleurs = std::make_unique<TInfosProductionFluxBaseArchivee>();
            ailleurs->CheminArchive = chemin;
            TCommandeDemanderInfosFlux demandeAilleurs(nullptr, std::move(ailleurs));
            demandeAilleurs.SetAvecReponse(true);
            descriptions.Ajouter(1, &demandeAilleurs);
        }
        auto exploitation = std::make_unique<TInfosExploitationFluxNetBase>();
        exploitation->NomsDonnees = {u"ARTICLES"};
        exploitation->AvecFichiersExternes = true;
        TCommandeEnvoyerInfosFlux envoiBase(nullptr, std::move(exploitation), 64);
        envoiBase.SetAvecReponse(true);
        descriptions.Ajouter(2, &envoiBase);
        AGraines.push_back({"descriptions-serveur", descriptions.Octets});
    }
    {
        // The base in service comes back to replace itself, raw and compressed.
        TBaseServiceFuzz& base = BaseServiceFuzz();
        const TBytes flux = FluxBaseEnvoyeeFuzz(essaibasepubliee::OctetsFichier(base.Bases->Net()->NomFichier()));
        for (bool brut : {true, false}) {
            TBytes octets = flux;
            if (!brut) {
                TMemoryStream compresse;
                TZCompressionStream(&compresse).WriteBuffer(octets.data(), int32_t(octets.size()));
                octets = Contenu(compresse);
            }
            AGraines.push_back({brut ? "base-renvoyee-brute" : "base-renvoyee", EnvoiBaseFuzz(octets, brut, octets.size())});
        }
    }
    {
        // A base whose log holds rows (texts of every length, some beyond ASCII), sent raw in
        // pieces of 4 KiB: its rows are decoded as the pieces come, then inserted at the close.
        const std::filesystem::path chemin = DossierFuzz() / "journal-envoye.tlx";
        {
            TCoupleBrvEssai autre;
            autre.Creer(CheminDeSysteme(chemin.string()));
            TXiInformationBase& table = *autre.BaseXi->Informations;
            TypeInformationBase ligne;
            table.RemplirArticleDefaut(ligne);
            for (int i = 0; i < 300; ++i) {
                ligne.Ident = table.CompteurIdent() + 1;
                ligne.ComplementInfo = String(size_t(i % 70), i % 7 ? u'l' : u'\u00e9');
                table.CreerArticleSansControle(ligne);
                table.SetCompteurIdent(ligne.Ident);
            }
            autre.Enregistrer();
        }
        const TBytes fichier = essaibasepubliee::OctetsFichier(CheminDeSysteme(chemin.string()));
        std::error_code e;
        std::filesystem::remove(chemin, e);
        AGraines.push_back({"journal-envoye-en-morceaux", EnvoiBaseFuzz(FluxBaseEnvoyeeFuzz(fichier), true, 4096)});
    }
    {
        // A user's parameter file up and down, compressed as it always travels.
        TEnregistrementFuzz parametres;
        auto infos = [] {
            auto i = std::make_unique<TInfosFluxParametresUtilisateur>();
            i->NumeroUtilisateur = 3;
            i->Produit = PVQ_TLX;
            i->GenreBase = GBD_BasePubliee;
            return i;
        };
        TMemoryStream compresse;
        TZCompressionStream(&compresse).WriteBuffer("preferences", 11);
        const TBytes octets = Contenu(compresse);
        TCommandeEnvoyerInfosFlux ouverture(nullptr, infos(), int64_t(octets.size()));
        ouverture.SetAvecReponse(true);
        parametres.Ajouter(kConnexionAutoriseeFuzz, &ouverture);
        TCommandeEnvoyerFlux piece(nullptr, 1, 0, octets);
        parametres.Ajouter(kConnexionAutoriseeFuzz, &piece);
        TCommandeSignalerTransfertFluxTermine cloture(nullptr, 1, true);
        parametres.Ajouter(kConnexionAutoriseeFuzz, &cloture);
        TCommandeDemanderInfosFlux demande(nullptr, infos());
        demande.SetAvecReponse(true);
        parametres.Ajouter(kConnexionAutoriseeFuzz, &demande);
        TCommandeDemanderFlux lecture(nullptr, 2, 0, 64);
        lecture.SetAvecReponse(true);
        parametres.Ajouter(kConnexionAutoriseeFuzz, &lecture);
        AGraines.push_back({"parametres-utilisateur", parametres.Octets});
    }
    {
        // As many uploads as a connection may hold, each announcing the most it may and
        // writing one byte at its end; then a user's parameter file that inflates far past
        // what such a file can be.
        TEnregistrementFuzz creux;
        for (int i = 0; i < kLimitesFuzz.NbMaxTransfertsParConnexion; ++i) {
            TCommandeEnvoyerInfosFlux ouverture(nullptr, std::make_unique<TInfosFlux>(), kLimitesFuzz.TailleMaxFluxRecu);
            ouverture.SetAvecReponse(true);
            creux.Ajouter(kConnexionAutoriseeFuzz, &ouverture);
            TCommandeEnvoyerFlux octet(nullptr, i + 1, int32_t(kLimitesFuzz.TailleMaxFluxRecu - 1), TBytes{1});
            creux.Ajouter(kConnexionAutoriseeFuzz, &octet);
        }
        AGraines.push_back({"envois-creux", creux.Octets});

        TEnregistrementFuzz bombe;
        TMemoryStream compresse;
        {
            TZCompressionStream z(&compresse);
            const TBytes zeros(64 * 1024, 0);
            for (int64_t fait = 0; fait < 4 * kLimitesFuzz.TailleMaxParametresUtilisateur; fait += int64_t(zeros.size()))
                z.WriteBuffer(zeros.data(), int32_t(zeros.size()));
        }
        const TBytes octets = Contenu(compresse);
        auto infos = std::make_unique<TInfosFluxParametresUtilisateur>();
        infos->NumeroUtilisateur = 3;
        infos->Produit = PVQ_TLX;
        infos->GenreBase = GBD_BasePubliee;
        TCommandeEnvoyerInfosFlux ouverture(nullptr, std::move(infos), int64_t(octets.size()));
        ouverture.SetAvecReponse(true);
        bombe.Ajouter(kConnexionAutoriseeFuzz, &ouverture);
        TCommandeEnvoyerFlux piece(nullptr, 1, 0, octets);
        bombe.Ajouter(kConnexionAutoriseeFuzz, &piece);
        TCommandeSignalerTransfertFluxTermine cloture(nullptr, 1, true);
        bombe.Ajouter(kConnexionAutoriseeFuzz, &cloture);
        AGraines.push_back({"bombe-parametres", bombe.Octets});
    }
    for (bool brut : {false, true}) {
        auto infos = std::make_unique<TInfosFlux>();
        infos->SansCompression = brut;
        TEnregistrementFuzz telechargement;
        TCommandeDemanderInfosFlux demande(nullptr, std::move(infos));
        demande.SetAvecReponse(true);
        telechargement.Ajouter(1, &demande);
        for (int32_t position : {0, 65536}) {
            TCommandeDemanderFlux piece(nullptr, 1, position, 65536);
            piece.SetAvecReponse(true);
            telechargement.Ajouter(1, &piece);
        }
        TCommandeDemanderFlux autre(nullptr, 1, 0, 16);
        telechargement.Ajouter(2, &autre);
        TCommandeSignalerTransfertFluxTermine fin(nullptr, 1, true);
        telechargement.Ajouter(1, &fin);
        AGraines.push_back({brut ? "telechargement-brut" : "telechargement", telechargement.Octets});

        TBytes contenu(5000);
        for (size_t i = 0; i < contenu.size(); ++i) contenu[i] = uint8_t(i % 97);
        if (!brut) {
            TMemoryStream compresse;
            TZCompressionStream(&compresse).WriteBuffer(contenu.data(), int32_t(contenu.size()));
            contenu = Contenu(compresse);
        }
        auto annonce = std::make_unique<TInfosFlux>();
        annonce->SansCompression = brut;
        TEnregistrementFuzz envoi;
        TCommandeEnvoyerInfosFlux ouverture(nullptr, std::move(annonce), int64_t(contenu.size()));
        ouverture.SetAvecReponse(true);
        envoi.Ajouter(1, &ouverture);
        const size_t moitie = contenu.size() / 2;
        TCommandeEnvoyerFlux fin2(nullptr, 1, int32_t(moitie), TBytes(contenu.begin() + ptrdiff_t(moitie), contenu.end()));
        envoi.Ajouter(1, &fin2);
        TCommandeEnvoyerFlux debut(nullptr, 1, 0, TBytes(contenu.begin(), contenu.begin() + ptrdiff_t(moitie)));
        envoi.Ajouter(1, &debut);
        TCommandeEnvoyerFlux etranger(nullptr, 1, 0, TBytes(4, 0));
        envoi.Ajouter(2, &etranger);
        TCommandeSignalerTransfertFluxTermine cloture(nullptr, 1, true);
        envoi.Ajouter(1, &cloture);
        AGraines.push_back({brut ? "envoi-brut" : "envoi", envoi.Octets});
    }
}
