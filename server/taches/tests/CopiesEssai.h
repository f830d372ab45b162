#pragma once
// What the tests of the jobs that copy a base share: an open base over a file of a folder of
// its own, holding the automatic-task settings, with the base's settings service registered
// in its list of service proxies; a file object whose full writes fail on demand; and a
// controller of modifications the test sets.

#include "data/settings/ParametresBrv_TachesAuto.h"
#include "data/persistence/ExceptionNet.h"
#include "foundation/crypto/Empreintes.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/JournauxEvenements.h"
#include "host/Patience.h"
#include "platform/FileSystem.h"
#include "server/core/ServicesInvocables.h"
#include "server/parametres/ServicesParametresDeclares.h"
#include "server/taches/CopieBase.h"
#include "server/taches/ParametresTaches.h"
#include "server/taches/tests/TachesEssai.h"
#include "storage/tests/BaseEssai.h"

#include <fstream>
#include <iterator>
#include <set>
#include <sys/stat.h>
#include <vector>

namespace essaicopies {

// Fails its full writes while Echecs is above 0.
class TFichierEchecsCopies : public TFichierNetBase {
public:
    TFichierEchecsCopies(TNetBase* ANetBase, int* AEchecs) : TFichierNetBase(ANetBase, nullptr, u".tlx"), FEchecs(AEchecs) {}
    void EcrireTout(TNetBase* ASource, IProgression* AProgression, ComPtr<IResultat>& AResultat, bool AFlag) override {
        if (*FEchecs > 0) {
            --*FEchecs;
            throw EExceptionEcritureFichier(nullptr);
        }
        TFichierNetBase::EcrireTout(ASource, AProgression, AResultat, AFlag);
    }

private:
    int* FEchecs;
};

class TControleurModificationsCopies : public TObjetInterfacable, public virtual IControleurModifications {
public:
    TControleurModificationsCopies() : TObjetInterfacable(false) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IControleurModifications, INotificationModificationBase>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void NotifierModification() override { Modifiee = true; }
    void Reinitialiser() override { Modifiee = false; }
    bool GetModifiee() override { return Modifiee; }
    bool Modifiee = false;
};

class TPersonnalisationCopies : public TPersonnalisationEssai {
public:
    TPersonnalisationCopies() {
        FabriqueFichier = [this](TNetBase* ANet) { return new TFichierEchecsCopies(ANet, &Echecs); };
    }
    void CreerControleurModifications(TGestionnaireInvocateursMultiples*, TNetBase*, IControleBase*,
                                      ComPtr<IControleurModifications>& AControleur) override {
        AControleur = &Controleur;
    }
    int Echecs = 0;
    TControleurModificationsCopies Controleur;
};

// The base's automatic-task settings service as the tasks use it: the backups and archives of
// the timetable base reach their setters, the other operations are not the tasks' concern.
class TServiceTachesAutoCopies : public TServicesBase, public virtual IServiceParametresTachesAuto {
    using inherited = TServicesBase;
    TLX_INTERFACES(IServiceParametresTachesAuto)
public:
    using TServicesBase::TServicesBase;
    void DeclarerProxies() override { EnregistrerInterface(IServiceParametresTachesAuto::Declaration(), false, 10); }
    void ModifierSauvegardeTlx(bool ACs, bool AActive, int32_t AFrequence, const String& ARepertoire, int32_t ACompteur,
                               const TDateTime& ADate) override {
        Parametres()->SetSauvegardeTlx(ACs, {AActive, AFrequence, ARepertoire, ACompteur, ADate});
    }
    void ModifierSauvegardeCompteur(bool ACs, int32_t ACompteur) override {
        Parametres()->SetCompteurSauvegardeTlx(ACs, ACompteur);
    }
    void ModifierArchivageTlx(bool ACs, bool AActivation, const TypeOptionsArchivage& AOptions, uint32_t AHeure,
                              const String& ARepertoire, uint32_t ANombreMax) override {
        Parametres()->SetArchivageTlx(ACs, {AActivation, AOptions, AHeure, ARepertoire, ANombreMax});
    }
    void ModifierExportationVarenta(bool, bool, const TypeModificationsExportAutoVA&, bool, bool, uint32_t, bool,
                                    double) override {}
    void ModifierSauvegardeVarenta(bool, int32_t, const String&, int32_t, const TDateTime&) override {}
    void ModifierArchivageVarenta(bool, const TDateTime&, uint32_t, const String&, const TDateTime&, bool, bool,
                                  bool) override {}
    void ModifierExportationSocleEnt(bool, bool, const TypeModificationsExportAutoVA&, bool, bool, uint32_t, bool,
                                     double, TypeSocleEntPartenaire) override {}
    void ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit&) override {}
    void ModifierParametresExportAutoICAL(TypeExportAutoICal, const TypeParametresExportAutoICal&) override {}

private:
    TParametresTachesAuto* Parametres() const { return ParametresTachesAutoDe(BaseXi()); }
};

// The event journals, noting "category/title" of each event, registered while the test runs.
class TJournauxCopies : public TObjetInterfacable, public virtual IJournauxEvenements {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IJournauxEvenements)
public:
    TJournauxCopies() : TObjetInterfacable(false) {}
    void Initialiser() override {}
    void Ecrire(const String& ACategorie, const String&, const String& AInfos, const String&, uint32_t) override {
        Lignes.push_back(ACategorie + u"/" + AInfos);
    }
    void AjouterCategorie(const String&, const String&, const String&, int32_t, bool, uint32_t, uint32_t) override {}
    void SetNiveauActivation(const String&, uint32_t) override {}
    void SetJournalActif(uint8_t, bool) override {}
    void GetJournal(uint8_t, ComPtr<IJournalEvenements>& AJournal) override { AJournal = nullptr; }
    void GetNomFichier(uint8_t, String& ANom) override { ANom.clear(); }
    TStream* GetFlux(uint8_t) override { return nullptr; }
    void Afficher(uint8_t) override {}
    std::vector<String> Lignes;
};

// The clock at 5 March 2026, 14:00.
constexpr TDateTime Maintenant = 46086 + 14 * essaitaches::Heure;

// The wait windows asked while it lives, by their text, the procedure run inside each (as the
// window mode's wait hook runs it).
struct TPatiencesVues {
    static inline std::vector<String> Textes;
    static void Patienter(const String& AMessage, const TProcedureAvecPatience& AProcedure) {
        Textes.push_back(AMessage);
        if (AProcedure) AProcedure();
    }
    TPatiencesVues() {
        Textes.clear();
        InstallerProcedurePatience(&Patienter);
    }
    ~TPatiencesVues() { InstallerProcedurePatience(nullptr); }
};

class CopiesEssai : public essaitaches::TachesEssai {
protected:
    void SetUp() override {
        TachesEssai::SetUp();
        essaitaches::g_maintenant = Maintenant;
        Couple = std::make_unique<TCoupleEssai>(&Perso);
        NomBase = Dossier.Nom("Lycee.tlx");
        Couple->Creer(NomBase);
        Couple->AjouterValide(u"un", 1);
        Parametres = new TParametresTachesAuto;
        Parametres->SetFichierBase(NomBase);
        Parametres->InitialiserValeurs();
        Couple->BaseXi->AjouterParametres(Parametres);
        Couple->Net->SetListeServicesPropre(Liste.get()); // the base of tables takes it
        TServiceInvocable::Creer<TServiceTachesAutoCopies>(Liste.get(), Couple->BaseXi.get());
        TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, &Journaux);
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
        Liste->Vider();
        Couple.reset();
        TachesEssai::TearDown();
    }
    IServiceParametresTachesAuto* Service() { return GetServiceParametresTachesAuto(Liste.get()).get(); }
    // The names of the folder's entries, but the record of the copies the server wrote there.
    static std::set<std::string> Fichiers(const std::string& ADossier) {
        std::set<std::string> noms;
        std::error_code erreur;
        for (const auto& e : std::filesystem::directory_iterator(ADossier, erreur))
            if (e.path().filename() != copie_base_messages::SRegistreCopies) noms.insert(e.path().filename());
        return noms;
    }
    static void Toucher(const std::string& AChemin) {
        std::ofstream(AChemin) << "x";
    }
    // The values of the base a file holds.
    static std::set<int32_t> ValeursCopie(const String& ANom) {
        TPersonnalisationEssai perso;
        TCoupleEssai couple(&perso);
        couple.Lire(ANom);
        std::set<int32_t> valeurs;
        for (uint32_t n : *couple.BaseXi->Articles) valeurs.insert(couple.BaseXi->Articles->Lire(n).Valeur);
        return valeurs;
    }
    // The line the record of the copies holds for the file as it is: name, device, inode, size
    // and SHA-256, apart by tabs.
    static std::string LigneNotee(const std::string& AChemin) {
        struct stat st {};
        ::lstat(AChemin.c_str(), &st);
        std::ifstream f(AChemin, std::ios::binary);
        const std::string octets(std::istreambuf_iterator<char>(f), {});
        TypeEmpreinteSha256 empreinte;
        Sha256DeTampon(octets.data(), octets.size(), empreinte);
        return std::filesystem::path(AChemin).filename().string() + "\t" + std::to_string(st.st_dev) + "\t" +
               std::to_string(st.st_ino) + "\t" + std::to_string(st.st_size) + "\t" +
               ToUtf8(EmpreinteSha256EnHexa(empreinte)) + "\n";
    }
    static std::string Contenu(const std::string& AChemin) {
        std::ifstream f(AChemin, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    static unsigned ModeCopie(const std::string& AChemin) {
        struct stat st {};
        ::lstat(AChemin.c_str(), &st);
        return st.st_mode & 07777;
    }

    TJournauxCopies Journaux;
    TDossierEssai Dossier;
    TPersonnalisationCopies Perso;
    std::unique_ptr<TCoupleEssai> Couple;
    String NomBase;
    TParametresTachesAuto* Parametres = nullptr;
    std::unique_ptr<TListeProxiesServicesInvocables> Liste{new TListeProxiesServicesInvocables()};
};

} // namespace essaicopies
