#pragma once
// The administrator's security settings of client-server connections and their application
// to the blacklist and the presence limiter: a level from 1 (off) to 4 (high) that sets every
// delay, limit and penalty, the rule mode, the application filtering, the address rules
// (the settings text, TexteParametresSecurite.h), and two switches (no blacklisting, machines
// tracked apart from addresses). They persist in the application parameters (section
// "PARAMETRESSECURITECLIENTSERVEUR"), and, while the level is 2 to 4, a timer appends a
// connection-monitoring page to a daily HTML log, <logs>/journaux/connexions_serveur/
// yyyy-mm-dd.log, in the transport's logs folder (DossierJournauxTransport).
//
// The limits that a level sets are kept apart from what the switches make of them, so that
// applying the settings again never compounds them. The defaults keep the blacklist on
// (level 3).

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/DateTime.h"
#include "host/ModeCommit.h"

#include <memory>

class TClassBlackListageClientServeur;
class TClassLimitationDemandeDePresence;
class TMinuterie;

struct IFournisseurLogStatistiques : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{76411F22-03DC-4CE1-8D39-2141019E10C4}");
    // The path of yesterday's log file.
    virtual String NomFichierLogVeille() = 0;
    virtual String NomLog() = 0;
};

struct IAdminParametresSecuriteClientServeur : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{099109C2-DB67-4269-B8E5-31B2164AEE5B}");
    virtual String GetTousParametres() = 0;
    virtual String GetStatistiques() = 0;
    virtual void SetTousParametres(const String& ATexte) = 0;
    virtual bool GetModePasDeBlacklistage() = 0;
    virtual void SetModePasDeBlacklistage(bool AValeur) = 0;
    virtual bool GetModeMachine() = 0;
    virtual void SetModeMachine(bool AValeur) = 0;
    virtual int32_t GetNiveauSecurite() = 0;
    // Stores the level only: it takes effect with the next SetTousParametres or load.
    virtual void SetNiveauSecurite(int32_t AValeur) = 0;
};

inline constexpr const char16_t* SectionParametresSecurite = u"PARAMETRESSECURITECLIENTSERVEUR";

class TParametreSecuriteClientServeur : public TObjetInterfacable,
                                        public virtual IFournisseurLogStatistiques,
                                        public virtual IAdminParametresSecuriteClientServeur {
    TLX_CLASS(TParametreSecuriteClientServeur, TObjetInterfacable)
    TLX_INTERFACES(IFournisseurLogStatistiques, IAdminParametresSecuriteClientServeur)
public:
    // Level 3, by interdiction, no filtering, the default text; then the stored values.
    TParametreSecuriteClientServeur(IPersistanceParametresApplicatif* APersistance, bool AMalusConnexionReduit);
    ~TParametreSecuriteClientServeur() override;

    // Neither is owned. Applies the settings to both.
    void DefinirObjets(TClassBlackListageClientServeur* ABlackList, TClassLimitationDemandeDePresence* ALimitation);
    // Reads the stored values, then applies the text.
    void Charger();
    // The log's timer: on at levels 2 to 4, every 10 minutes at level 4, every 30 otherwise.
    void ActualiserMinuterie();
    // Appends the connection-monitoring page to today's log.
    void EcrireLog();
    // "version 1.0;NiveauSecurite:<level>;BOOLEAN:GererParInterdiction:<0|1>;
    // BOOLEAN:FiltrageDesApplications:<0|1>;"
    String TexteParDefaut() const;

    String GetTousParametres() override { return FTousParametres; }
    // "IPPosteConnecte?" blacklist report "?PosteConnecteIdentifie??DateHeureSaturation?"
    // limiter report "?".
    String GetStatistiques() override;
    // Stores and saves the text, deletes the address rules, then, for a text in version 1.0,
    // declares its rules and flags and applies the level; then the log's timer.
    void SetTousParametres(const String& ATexte) override;
    bool GetModePasDeBlacklistage() override { return FModePasDeBlacklistage; }
    // Both switches empty the blacklist, apply the settings again and save.
    void SetModePasDeBlacklistage(bool AValeur) override;
    bool GetModeMachine() override { return FModeMachine; }
    void SetModeMachine(bool AValeur) override;
    int32_t GetNiveauSecurite() override { return FNiveauSecurite; }
    void SetNiveauSecurite(int32_t AValeur) override { FNiveauSecurite = AValeur; }

    String NomFichierLogVeille() override;
    String NomLog() override { return u"ConnexionsTCP"; }

    // Set by the data server's module: "serveur.txt", "journaux", "connexions_serveur".
    String NomFichier;
    String DossierLog;
    String SousDossierLog;
    String DossierLogSupplementaire;
    // Where the log folders go; the transport's logs folder by default.
    String DossierBase;
    bool LogActif = false;

    bool GererParInterdiction() const { return FGererParInterdiction; }
    bool FiltrageDesApplications() const { return FFiltrageDesApplications; }
    TMinuterie& Minuterie() const { return *FMinuterie; }

private:
    void AppliquerABlackListage();
    void AppliquerALimitation();
    void LireParametresPersistants();
    void EcrireParametresPersistants();
    String CheminLog(TDateTime AJour, bool ACreer);
    void SurMinuterie(TMinuterie* ASender);

    ComPtr<IPersistanceParametresApplicatif> FPersistance;
    TClassBlackListageClientServeur* FBlackListe = nullptr;
    TClassLimitationDemandeDePresence* FLimitation = nullptr;
    String FTousParametres;
    bool FMalusConnexionReduit;
    bool FModePasDeBlacklistage = false;
    bool FModeMachine = false;
    std::unique_ptr<TMinuterie> FMinuterie;
    bool FGererParInterdiction = true;
    bool FFiltrageDesApplications = false;
    int32_t FNiveauSecurite = 3;
    // The machine entry's ban limit and kept points that the last level set (before the
    // switches), taken from the blacklist until a level sets them.
    uint32_t FLimiteMachine = 0;
    bool FLimiteMachineConnue = false;
};
