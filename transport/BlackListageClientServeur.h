#pragma once
// The blacklist of the data server: clients that fail its security phases (TCP connection,
// machine identification, identification, authentication, data exchange) gather penalty
// points on their address and, apart, on their machine; an entry whose points reach its
// limit is banned for a delay, during which its connections are refused. Successes remove
// points. A ban is never forgotten to make room in the table before its delay is over; past
// the table's bound the oldest entry that is no ban leaves, except that FNbAdressesSuiviesHorsBans
// such entries always stay, so that a table full of bans still follows newcomers (an address
// that is not banned is never refused for want of room). Independently, the administrator's
// address rules decide which addresses may connect at all and in which role. The security settings fill in every limit, delay and
// rule; the TCP server and the log-in ask AutoriserEvenement before accepting and report each
// phase with EnregistrerResultatEvenement. Main thread only.
//
// Durations are day fractions (one minute is 1/1440); time comes from Now(). An entry found dated
// after now (the clock was set back since) is dated now: its ban runs its delay from then.
//
// Rules are records of one table (TXiBlackListageCSPrivilegeIP):
//   single address        Debut and Fin True, Interdiction 1
//   range                 an end record (Debut False, Fin True), then a start record
//                         (Debut True, Fin False, Interdiction 1) naming the end's number
//   application refusal   address 0.0.0.0, Debut and Fin False, Privilege the kind listed,
//                         Interdiction the kind of connection refused from it
// A pre-filter tells, per octet position, value and kind, whether a rule may cover it.

#include "data/xi/Xi.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

template <class T>
class TIndexComparaison;
class TJournalResume;

enum TypeGenreEntiteABlacklister : uint8_t { EntiteIP, EntiteMachine };
TLX_ENUM(TypeGenreEntiteABlacklister, EntiteIP, EntiteMachine)

enum TypeParametreSecuriteClientServeur : uint8_t {
    ParametreSecuriteClientServeur_Erreur,
    ParametreSecuriteClientServeur_Aucune,
    ParametreSecuriteClientServeur_AdresseControlee,
    ParametreSecuriteClientServeur_AdressePrivilegiee,
    ParametreSecuriteClientServeur_AdresseInderdite,
    ParametreSecuriteClientServeur_AdresseServeur,
    ParametreSecuriteClientServeur_AdresseServeurHttp,
    ParametreSecuriteClientServeur_AdresseRelais,
    ParametreSecuriteClientServeur_AdresseServiceWeb,
    ParametreSecuriteClientServeur_AdresseClient
};
TLX_ENUM(TypeParametreSecuriteClientServeur, ParametreSecuriteClientServeur_Erreur,
         ParametreSecuriteClientServeur_Aucune, ParametreSecuriteClientServeur_AdresseControlee,
         ParametreSecuriteClientServeur_AdressePrivilegiee, ParametreSecuriteClientServeur_AdresseInderdite,
         ParametreSecuriteClientServeur_AdresseServeur, ParametreSecuriteClientServeur_AdresseServeurHttp,
         ParametreSecuriteClientServeur_AdresseRelais, ParametreSecuriteClientServeur_AdresseServiceWeb,
         ParametreSecuriteClientServeur_AdresseClient)

// The four octets of an address, the first first.
using TypeOctetsAdresse = uint8_t[4];

struct TypeBlackListageCSPrivilegeIP {
    uint32_t IP_1, IP_2, IP_3, IP_4;
    bool Debut;
    bool Fin;
    uint32_t NumeroFinIntervalle; // on a range start, the article number of its end; else 0
    uint32_t Privilege;           // the rule's kind (TypeParametreSecuriteClientServeur)
    uint32_t Interdiction;        // 1, or on an application refusal the kind refused
};
TLX_RECORD(TypeBlackListageCSPrivilegeIP, IP_1, IP_2, IP_3, IP_4, Debut, Fin, NumeroFinIntervalle, Privilege,
           Interdiction)

struct TypeBlackListageCSIP {
    uint32_t IP_1, IP_2, IP_3, IP_4;
    String IdentifiantMachine; // empty for an address entry
    bool EnBlacklist;
    uint32_t PointBlackList;
    uint32_t NombreEntreeEnBlackList;
    TDateTime DateDeDernierEvenement;
};
TLX_RECORD(TypeBlackListageCSIP, IP_1, IP_2, IP_3, IP_4, IdentifiantMachine, EnBlacklist, PointBlackList,
           NombreEntreeEnBlackList, DateDeDernierEvenement)

struct TypeBlackListageCSEvenement {
    String NomEvenement;
    bool Machine; // counts against the machine entry
    bool Ip;      // counts against the address entry
    uint32_t Malus;
    uint32_t Bonus;
};
TLX_RECORD(TypeBlackListageCSEvenement, NomEvenement, Machine, Ip, Malus, Bonus)

// The rules, in four orders (unsigned fields, ascending, partial keys allowed):
// (1) Privilege, Interdiction, Debut, address; (2) Privilege, Interdiction, Fin, address;
// (3) Privilege; (4) Debut, Fin, address.
class TXiBlackListageCSPrivilegeIP : public TXi {
    TLX_CLASS(TXiBlackListageCSPrivilegeIP, TXi)
public:
    TXiBlackListageCSPrivilegeIP();
    const TypeBlackListageCSPrivilegeIP& Regle(uint32_t ANumero) const {
        return *static_cast<const TypeBlackListageCSPrivilegeIP*>(RecordDe(ANumero));
    }

    TIndexComparaison<TypeBlackListageCSPrivilegeIP>* FOrdre[4];
};

// The entries: unique by address and machine identifier (case-sensitive, user locale), by
// date of their last event, oldest first, and the same with the entries not banned first.
class TXiBlackListageCSIP : public TXi {
    TLX_CLASS(TXiBlackListageCSIP, TXi)
public:
    TXiBlackListageCSIP();
    const TypeBlackListageCSIP& Entree(uint32_t ANumero) const {
        return *static_cast<const TypeBlackListageCSIP*>(RecordDe(ANumero));
    }
    // The number of the entry, 0 when none.
    uint32_t Chercher(const TypeOctetsAdresse& AAdresse, const String& AIdentifiant);

    TIndexComparaison<TypeBlackListageCSIP>* FCle;
    TIndexComparaison<TypeBlackListageCSIP>* FParDate;
    TIndexComparaison<TypeBlackListageCSIP>* FParEtatEtDate;
};

// The declared events, unique by name without regard to case.
class TXiBlackListageCSEvenement : public TXi {
    TLX_CLASS(TXiBlackListageCSEvenement, TXi)
public:
    TXiBlackListageCSEvenement();
    // The number of the event, 0 when none.
    uint32_t Chercher(const String& ANom);
    const TypeBlackListageCSEvenement& Evenement(uint32_t ANumero) const {
        return *static_cast<const TypeBlackListageCSEvenement*>(RecordDe(ANumero));
    }

    TIndexComparaison<TypeBlackListageCSEvenement>* FNom;

private:
    // The names found so far and their rows, each checked against its row on use: every phase
    // of a log-in looks its event up, and the index compares names through the locale.
    std::vector<std::pair<String, uint32_t>> FTrouves;
};

// True when TIPAddress::Parse reads the text.
bool EstAdresseValide(StringView ATexte);
// The octets in writing order; all 0 when the text is no address.
void DecomposerAdresse(StringView ATexte, TypeOctetsAdresse& AOctets);
// The same from an IPv4 address as a socket holds it (network order, sin_addr.s_addr).
void DecomposerAdresse(uint32_t AAdresseReseau, TypeOctetsAdresse& AOctets);

class TClassBlackListageClientServeur : public TObject {
    TLX_CLASS(TClassBlackListageClientServeur, TObject)
public:
    TClassBlackListageClientServeur();
    ~TClassBlackListageClientServeur() override;

    // The settings, with their values after construction.
    bool FBLackListageUniquementParIP = false; // machines are not tracked
    bool FModePasDeBlacklistage = false;       // kept for the settings
    bool FGererParInterdiction = true;         // true: all but forbidden addresses; false: controlled ones only
    bool FFiltrageDesApplications = false;     // the role checks apply
    int32_t FLimiteNombreEnregistrementBlackList = 500;
    // The entries that are not banned kept beside the bans in force, whatever the bound above:
    // a table full of bans still follows that many newcomers (0: none, they are then admitted
    // without being counted until room comes back).
    uint32_t FNbAdressesSuiviesHorsBans = 0;
    TTableauIndexe<TypeGenreEntiteABlacklister, uint32_t> FLimiteBlackListage = {{0, 0}};
    TTableauIndexe<TypeGenreEntiteABlacklister, uint32_t> FValeurSortieBlacklistage = {{0, 0}};
    TTableauIndexe<TypeGenreEntiteABlacklister, TDateTime> FDelaiSortieBlackList = {{2.0 / 1440, 1.0 / 1440}};
    TDateTime FDelaiDePermanenceDansLaBlackListe = 10.0 / 1440;
    bool FDesactiverLaBlackListe = false; // nobody is banned; events reset entries
    String FSeparateurPourAffichage = u";";
    uint32_t FNombreColonnePourAffichageBlackListIP = 5;
    uint32_t FNombreColonnePourAffichageBlackListMachine = 5;

    uint32_t GetLimiteBlackListage(TypeGenreEntiteABlacklister AGenre) const { return FLimiteBlackListage[AGenre]; }
    void SetLimiteBlackListage(TypeGenreEntiteABlacklister AGenre, uint32_t AValeur) {
        FLimiteBlackListage[AGenre] = AValeur;
    }
    uint32_t GetValeurSortieBlacklistage(TypeGenreEntiteABlacklister AGenre) const {
        return FValeurSortieBlacklistage[AGenre];
    }
    void SetValeurSortieBlacklistage(TypeGenreEntiteABlacklister AGenre, uint32_t AValeur) {
        FValeurSortieBlacklistage[AGenre] = AValeur;
    }
    TDateTime GetDelaiSortieBlackList(TypeGenreEntiteABlacklister AGenre) const { return FDelaiSortieBlackList[AGenre]; }
    void SetDelaiSortieBlackList(TypeGenreEntiteABlacklister AGenre, TDateTime AValeur) {
        FDelaiSortieBlackList[AGenre] = AValeur;
    }

    // Rules.
    void AutorisationPlageIP(StringView ADebut, StringView AFin, TypeParametreSecuriteClientServeur AGenre);
    void AutorisationIP(StringView AAdresse, TypeParametreSecuriteClientServeur AGenre);
    // Connections of the kind ARefuse are not accepted from the addresses listed under AGenre.
    void InterdictionApplication(TypeParametreSecuriteClientServeur AGenre, TypeParametreSecuriteClientServeur ARefuse);
    void EffacerIP();
    void EffacerBlacklist();

    // Role checks: whether the address may connect as a server, an HTTP server, a relay, a
    // web service, a client.
    bool EstUneIPServeurAutorise(StringView AAdresse);
    bool EstUneIPServeurHttpAutorise(StringView AAdresse);
    bool EstUneIPRelaisAutorise(StringView AAdresse);
    bool EstUneIPServiceWebAutorise(StringView AAdresse);
    bool EstUneIPClientAutorise(StringView AAdresse);
    // Whether a rule lists the address for that kind of peer, whether the role checks apply or not.
    bool EstUneIPListeePourGenre(StringView AAdresse, TypeParametreSecuriteClientServeur AGenre);
    bool EstUneIPControlee(const TypeOctetsAdresse& AAdresse);
    bool EstUneIPPrivilegiee(const TypeOctetsAdresse& AAdresse);
    bool EstUneIPInterdite(const TypeOctetsAdresse& AAdresse);

    // Events.
    void DeclarerEvenement(const String& ANom, bool AMachine, bool AIp, uint32_t AMalus, uint32_t ABonus);
    // Whether the address (and the machine, when an identifier is given) may go on; ADelai gets
    // the ban duration of the machine when an identifier is given, else of the address.
    bool AutoriserEvenement(StringView AAdresse, const String& AIdentifiantMachine, TDateTime& ADelai);
    void EnregistrerResultatEvenement(const String& ANom, StringView AAdresse, const String& ACommentaire,
                                      bool AEchec, const String& AIdentifiantMachine);
    // The same for an IPv4 address as a socket holds it: a connection's checks need no text.
    bool AutoriserEvenement(uint32_t AAdresseReseau, const String& AIdentifiantMachine, TDateTime& ADelai);
    void EnregistrerResultatEvenement(const String& ANom, uint32_t AAdresseReseau, const String& ACommentaire,
                                      bool AEchec, const String& AIdentifiantMachine);


    // Maintenance and reports (both purge first).
    void PurgerBlackList();
    String ProduireChainePourAffichageBlackListIP();
    String ProduireChainePourAffichageHTMLBlackListIP();

    const TXiBlackListageCSIP& Entrees() const { return *FTableBlackListageCSIP; }
    // Where bans and their ends are journalled, summed up per minute of Now().
    TJournalResume& JournalSecurite() { return *FJournal; }
    const TXiBlackListageCSPrivilegeIP& Regles() const { return *FTableBlackListageCSPrivilegeIP; }

private:
    bool EstDansUneRegle(const TypeOctetsAdresse& AAdresse, uint32_t AGenre);
    bool VerifierRegle(const TypeOctetsAdresse& AAdresse, uint32_t AGenre);
    bool EstUneIPAutoriseePourGenre(StringView AAdresse, uint32_t AGenre);
    bool EstAutorisee(const TypeOctetsAdresse& AAdresse, const String& AIdentifiant);
    bool AutoriserEvenementOctets(const TypeOctetsAdresse& AAdresse, const String& AIdentifiantMachine,
                                  TDateTime& ADelai);
    void EnregistrerResultatEvenementOctets(const String& ANom, const TypeOctetsAdresse& AAdresse,
                                            const String& ACommentaire, bool AEchec,
                                            const String& AIdentifiantMachine);
    bool EstBlacklistee(const TypeOctetsAdresse& AAdresse, TypeGenreEntiteABlacklister AGenre,
                        const String& AIdentifiant);
    void PurgerPlusAncienne(bool AForcer);
    // A ban whose delay has not passed.
    bool BanEnVigueur(const TypeBlackListageCSIP& AEntree) const;
    // The entry that may leave to make room: the oldest one not banned, else the oldest ban
    // that is over; 0 when every entry is a ban in force.
    uint32_t EntreeAEvincer() const;
    // How many entries are not banned.
    uint32_t NombreNonBannies() const;
    void RetirerEntree(uint32_t ANumero);
    // Subtracts a departed machine entry's points from its address entry (not below 0).
    void RetirerDeLAdresse(const TypeBlackListageCSIP& AMachine);
    void AppliquerPoints(const TypeOctetsAdresse& AAdresse, const String& ACommentaire, bool AMajDate,
                         TypeGenreEntiteABlacklister AGenre, bool AAjout, uint32_t AMontant, const String& AIdentifiant);
    void AjouterPoints(const TypeOctetsAdresse& AAdresse, const String& ACommentaire, bool AMajDate,
                       TypeGenreEntiteABlacklister AGenre, uint32_t AMontant, const String& AIdentifiant = String());
    void RetirerPoints(const TypeOctetsAdresse& AAdresse, const String& ACommentaire, bool AMajDate,
                       TypeGenreEntiteABlacklister AGenre, uint32_t AMontant, const String& AIdentifiant = String());
    void LimiterNombreEntrees();
    void JournaliserSecurite(uint32_t AEntree, const String& AAction, const String& ACommentaire);

    uint8_t FTableHashCodingIP[4][256][10] = {};
    std::unique_ptr<TXiBlackListageCSEvenement> FTableBlackListageCSEvenement;
    std::unique_ptr<TXiBlackListageCSPrivilegeIP> FTableBlackListageCSPrivilegeIP;
    std::unique_ptr<TXiBlackListageCSIP> FTableBlackListageCSIP;
    std::unique_ptr<TJournalResume> FJournal;
};
