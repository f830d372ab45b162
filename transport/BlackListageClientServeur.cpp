#include "transport/BlackListageClientServeur.h"

#include "data/xi/XiTypes.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/FormatSettings.h"
#include "foundation/text/ChainesRessources.h"
#include "foundation/text/Comparaisons.h"
#include "host/JournalResume.h"
#include "platform/Locale.h"
#include "transport/IPAddress.h"

#include <algorithm>

TLX_CLASS_IMPL(TXiBlackListageCSPrivilegeIP)
TLX_CLASS_IMPL(TXiBlackListageCSIP)
TLX_CLASS_IMPL(TXiBlackListageCSEvenement)
TLX_CLASS_IMPL(TClassBlackListageClientServeur)

TLX_RESOURCESTRING(BlackListageClientServeur, RS_Informations, u"Informations")

namespace {

using TRegle = TypeBlackListageCSPrivilegeIP;
using TEntree = TypeBlackListageCSIP;
using TEvenement = TypeBlackListageCSEvenement;

constexpr uint32_t Controlee = ParametreSecuriteClientServeur_AdresseControlee;
constexpr uint32_t Privilegiee = ParametreSecuriteClientServeur_AdressePrivilegiee;
constexpr uint32_t Interdite = ParametreSecuriteClientServeur_AdresseInderdite;
constexpr uint32_t Client = ParametreSecuriteClientServeur_AdresseClient;

// One order of the rules: the fields compared, in turn.
using TChampRegle = uint32_t (*)(const TRegle&);
struct TOrdreRegles {
    const TChampRegle* Champs;
    int32_t Nombre;
};
constexpr TChampRegle CPrivilege = [](const TRegle& r) { return r.Privilege; };
constexpr TChampRegle CInterdiction = [](const TRegle& r) { return r.Interdiction; };
constexpr TChampRegle CDebut = [](const TRegle& r) { return uint32_t(r.Debut); };
constexpr TChampRegle CFin = [](const TRegle& r) { return uint32_t(r.Fin); };
constexpr TChampRegle CIp1 = [](const TRegle& r) { return r.IP_1; };
constexpr TChampRegle CIp2 = [](const TRegle& r) { return r.IP_2; };
constexpr TChampRegle CIp3 = [](const TRegle& r) { return r.IP_3; };
constexpr TChampRegle CIp4 = [](const TRegle& r) { return r.IP_4; };
constexpr TChampRegle Ordre1[] = {CPrivilege, CInterdiction, CDebut, CIp1, CIp2, CIp3, CIp4};
constexpr TChampRegle Ordre2[] = {CPrivilege, CInterdiction, CFin, CIp1, CIp2, CIp3, CIp4};
constexpr TChampRegle Ordre3[] = {CPrivilege};
constexpr TChampRegle Ordre4[] = {CDebut, CFin, CIp1, CIp2, CIp3, CIp4};
const TOrdreRegles OrdresRegles[4] = {{Ordre1, 7}, {Ordre2, 7}, {Ordre3, 1}, {Ordre4, 6}};

int32_t ComparerNombres(uint32_t A, uint32_t B) {
    return A < B ? -1 : A > B ? 1 : 0;
}

int32_t ComparerRegles(void* AOrdre, const void* A, const void* B, int32_t N) {
    const auto& ordre = *static_cast<const TOrdreRegles*>(AOrdre);
    const auto& a = *static_cast<const TRegle*>(A);
    const auto& b = *static_cast<const TRegle*>(B);
    const int32_t n = N <= 0 || N > ordre.Nombre ? ordre.Nombre : N;
    for (int32_t i = 0; i < n; ++i)
        if (const int32_t c = ComparerNombres(ordre.Champs[i](a), ordre.Champs[i](b)); c != 0) return c;
    return 0;
}

int32_t ComparerAdresseEntrees(const TEntree& a, const TEntree& b) {
    const uint32_t ia[] = {a.IP_1, a.IP_2, a.IP_3, a.IP_4}, ib[] = {b.IP_1, b.IP_2, b.IP_3, b.IP_4};
    for (size_t i = 0; i < 4; ++i)
        if (const int32_t c = ComparerNombres(ia[i], ib[i]); c != 0) return c;
    return 0;
}

// Address, then machine identifier (case-sensitive, user locale).
int32_t ComparerCleEntrees(void*, const void* A, const void* B, int32_t N) {
    const auto& a = *static_cast<const TEntree*>(A);
    const auto& b = *static_cast<const TEntree*>(B);
    if (const int32_t c = ComparerAdresseEntrees(a, b); c != 0 || (N > 0 && N <= 4)) return c;
    return ComparerChainesLocales(a.IdentifiantMachine, b.IdentifiantMachine, 0);
}

int32_t ComparerDatesEntrees(void*, const void* A, const void* B, int32_t) {
    const TDateTime a = static_cast<const TEntree*>(A)->DateDeDernierEvenement;
    const TDateTime b = static_cast<const TEntree*>(B)->DateDeDernierEvenement;
    return a < b ? -1 : a > b ? 1 : 0;
}

// Not banned first, then oldest first.
int32_t ComparerEtatsEtDatesEntrees(void* ADonnee, const void* A, const void* B, int32_t N) {
    const bool a = static_cast<const TEntree*>(A)->EnBlacklist, b = static_cast<const TEntree*>(B)->EnBlacklist;
    if (a != b) return a ? 1 : -1;
    return ComparerDatesEntrees(ADonnee, A, B, N);
}

int32_t ComparerNomsEvenements(void*, const void* A, const void* B, int32_t) {
    return ComparerChainesLocales(static_cast<const TEvenement*>(A)->NomEvenement,
                                  static_cast<const TEvenement*>(B)->NomEvenement, platform::NORM_IGNORECASE);
}

template <class T>
TIndexComparaison<T>* Index(TXi* ATable, TFonctionComparaisonXi AFonction, const void* ADonnee, bool AUnique) {
    return new TIndexComparaison<T>(ATable, nullptr, DeclIndex(AUnique), AFonction, const_cast<void*>(ADonnee), {});
}

// ComparerAdresses: 0 when A > B, 2 when equal, 1 when A < B.
int32_t ComparerAdresses(const uint32_t (&A)[4], const uint32_t (&B)[4]) {
    for (size_t i = 0; i < 4; ++i) {
        if (A[i] > B[i]) return 0;
        if (A[i] < B[i]) return 1;
    }
    return 2;
}

void AdresseDe(const TRegle& ARegle, uint32_t (&AAdresse)[4]) {
    AAdresse[0] = ARegle.IP_1;
    AAdresse[1] = ARegle.IP_2;
    AAdresse[2] = ARegle.IP_3;
    AAdresse[3] = ARegle.IP_4;
}

void AdresseDe(const TypeOctetsAdresse& AOctets, uint32_t (&AAdresse)[4]) {
    for (size_t i = 0; i < 4; ++i) AAdresse[i] = AOctets[i];
}

template <class T>
void PlacerAdresse(T& ARecord, const TypeOctetsAdresse& AOctets) {
    ARecord.IP_1 = AOctets[0];
    ARecord.IP_2 = AOctets[1];
    ARecord.IP_3 = AOctets[2];
    ARecord.IP_4 = AOctets[3];
}

// The pre-filter has one column per kind; a rule of no kind is dropped.
bool GenreValide(uint32_t AGenre) {
    return AGenre <= Client;
}

// The clock of the ban summaries: the blacklist's own time, Now().
int64_t MillisecondesNow() {
    return int64_t(Now() * 86400000.0);
}

bool EstEntreeMachine(const TEntree& AEntree) {
    return !AEntree.IdentifiantMachine.empty();
}

void OctetsDe(const TEntree& AEntree, TypeOctetsAdresse& AOctets) {
    AOctets[0] = uint8_t(AEntree.IP_1);
    AOctets[1] = uint8_t(AEntree.IP_2);
    AOctets[2] = uint8_t(AEntree.IP_3);
    AOctets[3] = uint8_t(AEntree.IP_4);
}

// An entry dated after now was dated before the clock was set back (the hour daylight saving
// time gives back in autumn, a server's clock put right by days): counted as it stands, its ban
// would last as long again, keeping a school's address out for hours or days. It is dated now,
// so its ban runs its delay from the moment the step is seen. True when it was.
bool DaterApresReculBlackListe(TXiBlackListageCSIP& ATable, uint32_t ANumero, TDateTime AMaintenant) {
    if (!(ATable.Entree(ANumero).DateDeDernierEvenement > AMaintenant)) return false;
    TEntree entree = ATable.Entree(ANumero);
    entree.DateDeDernierEvenement = AMaintenant;
    ATable.Remplacer(ANumero, &entree);
    return true;
}

} // namespace

TXiBlackListageCSPrivilegeIP::TXiBlackListageCSPrivilegeIP() : TXi(ClasseArticle<TRegle>()) {
    for (size_t i = 0; i < 4; ++i) FOrdre[i] = Index<TRegle>(this, &ComparerRegles, &OrdresRegles[i], false);
}

TXiBlackListageCSIP::TXiBlackListageCSIP()
    : TXi(ClasseArticle<TEntree>()), FCle(Index<TEntree>(this, &ComparerCleEntrees, nullptr, true)),
      FParDate(Index<TEntree>(this, &ComparerDatesEntrees, nullptr, false)),
      FParEtatEtDate(Index<TEntree>(this, &ComparerEtatsEtDatesEntrees, nullptr, false)) {}

uint32_t TXiBlackListageCSIP::Chercher(const TypeOctetsAdresse& AAdresse, const String& AIdentifiant) {
    TEntree cle{};
    PlacerAdresse(cle, AAdresse);
    cle.IdentifiantMachine = AIdentifiant;
    return FCle->Chercher(cle);
}

TXiBlackListageCSEvenement::TXiBlackListageCSEvenement()
    : TXi(ClasseArticle<TEvenement>()), FNom(Index<TEvenement>(this, &ComparerNomsEvenements, nullptr, true)) {}

uint32_t TXiBlackListageCSEvenement::Chercher(const String& ANom) {
    // A row still holding the very name is the one the (unique) index would find.
    for (const auto& [nom, numero] : FTrouves)
        if (nom == ANom && Existe(numero) && Evenement(numero).NomEvenement == ANom) return numero;
    TEvenement cle{};
    cle.NomEvenement = ANom;
    const uint32_t numero = FNom->Chercher(cle);
    if (numero != 0) {
        std::erase_if(FTrouves, [&](const auto& ATrouve) { return ATrouve.first == ANom; });
        if (FTrouves.size() < 32) FTrouves.emplace_back(ANom, numero);
    }
    return numero;
}

bool EstAdresseValide(StringView ATexte) {
    return TIPAddress::Parse(ATexte) != nullptr;
}

void DecomposerAdresse(StringView ATexte, TypeOctetsAdresse& AOctets) {
    TIPAddress::Parse(ATexte, AOctets[0], AOctets[1], AOctets[2], AOctets[3]);
}

void DecomposerAdresse(uint32_t AAdresseReseau, TypeOctetsAdresse& AOctets) {
    // The first octet of the text is the first in memory (TIPAddress::EnChaine).
    for (int i = 0; i < 4; ++i) AOctets[i] = uint8_t(AAdresseReseau >> (8 * i));
}

TClassBlackListageClientServeur::TClassBlackListageClientServeur()
    : FTableBlackListageCSEvenement(std::make_unique<TXiBlackListageCSEvenement>()),
      FTableBlackListageCSPrivilegeIP(std::make_unique<TXiBlackListageCSPrivilegeIP>()),
      FTableBlackListageCSIP(std::make_unique<TXiBlackListageCSIP>()),
      FJournal(std::make_unique<TJournalResume>(60000, &MillisecondesNow)) {}

TClassBlackListageClientServeur::~TClassBlackListageClientServeur() = default;

// Rules.

void TClassBlackListageClientServeur::AutorisationPlageIP(StringView ADebut, StringView AFin,
                                                          TypeParametreSecuriteClientServeur AGenre) {
    if (!GenreValide(AGenre)) return;
    TypeOctetsAdresse debut, fin;
    DecomposerAdresse(ADebut, debut);
    DecomposerAdresse(AFin, fin);
    uint32_t a[4], b[4];
    AdresseDe(debut, a);
    AdresseDe(fin, b);
    if (ComparerAdresses(a, b) == 0) std::swap(debut, fin);

    TRegle regleFin{};
    PlacerAdresse(regleFin, fin);
    regleFin.Fin = true;
    regleFin.Privilege = AGenre;
    const uint32_t numeroFin = FTableBlackListageCSPrivilegeIP->Inserer(&regleFin);
    TRegle regleDebut{};
    PlacerAdresse(regleDebut, debut);
    regleDebut.Debut = true;
    regleDebut.Privilege = AGenre;
    regleDebut.Interdiction = 1;
    regleDebut.NumeroFinIntervalle = numeroFin;
    FTableBlackListageCSPrivilegeIP->Inserer(&regleDebut);

    // Each position is marked between the two ends' octets while the octets before it are
    // equal; after the first position where they differ, every value may lie in the range.
    // Marking each position on its own would leave 10.0.0.250 out of 10.0.0.200-10.0.1.10,
    // an address inside a forbidden range let through.
    bool memePrefixe = true;
    for (size_t p = 0; p < 4; ++p) {
        const uint8_t bas = memePrefixe ? std::min(debut[p], fin[p]) : 0;
        const uint8_t haut = memePrefixe ? std::max(debut[p], fin[p]) : 255;
        for (unsigned v = bas; v <= haut; ++v) FTableHashCodingIP[p][v][AGenre] = 1;
        memePrefixe = memePrefixe && debut[p] == fin[p];
    }
}

void TClassBlackListageClientServeur::AutorisationIP(StringView AAdresse, TypeParametreSecuriteClientServeur AGenre) {
    if (!GenreValide(AGenre)) return;
    TypeOctetsAdresse octets;
    DecomposerAdresse(AAdresse, octets);
    TRegle regle{};
    PlacerAdresse(regle, octets);
    regle.Debut = regle.Fin = true;
    regle.Privilege = AGenre;
    regle.Interdiction = 1;
    FTableBlackListageCSPrivilegeIP->Inserer(&regle);
    for (size_t p = 0; p < 4; ++p) FTableHashCodingIP[p][octets[p]][AGenre] = 1;
}

void TClassBlackListageClientServeur::InterdictionApplication(TypeParametreSecuriteClientServeur AGenre,
                                                              TypeParametreSecuriteClientServeur ARefuse) {
    TRegle regle{};
    regle.Privilege = AGenre;
    regle.Interdiction = ARefuse;
    FTableBlackListageCSPrivilegeIP->Inserer(&regle);
}

void TClassBlackListageClientServeur::EffacerIP() {
    std::fill_n(&FTableHashCodingIP[0][0][0], sizeof FTableHashCodingIP, uint8_t(0));
    FTableBlackListageCSPrivilegeIP = std::make_unique<TXiBlackListageCSPrivilegeIP>();
}

void TClassBlackListageClientServeur::EffacerBlacklist() {
    FTableBlackListageCSIP = std::make_unique<TXiBlackListageCSIP>();
}

bool TClassBlackListageClientServeur::EstDansUneRegle(const TypeOctetsAdresse& AAdresse, uint32_t AGenre) {
    auto& table = *FTableBlackListageCSPrivilegeIP;
    uint32_t adresse[4];
    AdresseDe(AAdresse, adresse);
    TRegle cle{};
    PlacerAdresse(cle, AAdresse);
    cle.Privilege = AGenre;
    cle.Interdiction = 1;
    cle.Debut = true;
    if (table.FOrdre[0]->Chercher(cle) != 0) return true;

    // The ranges of that kind whose start is lower and whose end is not.
    bool trouve;
    const int32_t premier = table.FOrdre[0]->ChercherRang(cle, 1, trouve);
    for (int32_t rang = premier;; ++rang) {
        const uint32_t numero = table.FOrdre[0]->NumeroDeRang(rang);
        if (numero == 0) break;
        const TRegle& regle = table.Regle(numero);
        if (regle.Privilege != AGenre) break;
        uint32_t debut[4], fin[4];
        AdresseDe(regle, debut);
        if (ComparerAdresses(debut, adresse) != 1 || !table.Existe(regle.NumeroFinIntervalle)) continue;
        AdresseDe(table.Regle(regle.NumeroFinIntervalle), fin);
        if (ComparerAdresses(adresse, fin) != 0) return true;
    }
    return false;
}

bool TClassBlackListageClientServeur::VerifierRegle(const TypeOctetsAdresse& AAdresse, uint32_t AGenre) {
    auto regle = [&] {
        if (!GenreValide(AGenre)) return false;
        for (size_t p = 0; p < 4; ++p)
            if (!FTableHashCodingIP[p][AAdresse[p]][AGenre]) return false;
        return EstDansUneRegle(AAdresse, AGenre);
    };
    if (AGenre == Controlee && FGererParInterdiction) return true;
    if (AGenre == Interdite && !FGererParInterdiction) return true;
    return regle();
}

bool TClassBlackListageClientServeur::EstUneIPControlee(const TypeOctetsAdresse& AAdresse) {
    return VerifierRegle(AAdresse, Controlee);
}
bool TClassBlackListageClientServeur::EstUneIPPrivilegiee(const TypeOctetsAdresse& AAdresse) {
    return VerifierRegle(AAdresse, Privilegiee);
}
bool TClassBlackListageClientServeur::EstUneIPInterdite(const TypeOctetsAdresse& AAdresse) {
    return VerifierRegle(AAdresse, Interdite);
}

bool TClassBlackListageClientServeur::EstUneIPAutoriseePourGenre(StringView AAdresse, uint32_t AGenre) {
    if (!FFiltrageDesApplications) return true;
    TypeOctetsAdresse adresse;
    DecomposerAdresse(AAdresse, adresse);
    bool r = true;
    if (AGenre == ParametreSecuriteClientServeur_AdresseServeurHttp || AGenre == ParametreSecuriteClientServeur_AdresseRelais)
        r = VerifierRegle(adresse, AGenre);
    if (r && AGenre == Client) {
        // The application refusals come first in order (4): address 0.0.0.0, Debut and Fin False.
        auto& table = *FTableBlackListageCSPrivilegeIP;
        for (int32_t rang = 1;; ++rang) {
            const uint32_t numero = table.FOrdre[3]->NumeroDeRang(rang);
            if (numero == 0) break;
            const TRegle& regle = table.Regle(numero);
            if (regle.Debut || regle.Fin || regle.IP_1 || regle.IP_2 || regle.IP_3 || regle.IP_4) break;
            if (regle.Interdiction == Client && VerifierRegle(adresse, regle.Privilege)) return false;
        }
    }
    return r;
}

bool TClassBlackListageClientServeur::EstUneIPServeurAutorise(StringView AAdresse) {
    return EstUneIPAutoriseePourGenre(AAdresse, ParametreSecuriteClientServeur_AdresseServeur);
}
bool TClassBlackListageClientServeur::EstUneIPServeurHttpAutorise(StringView AAdresse) {
    return EstUneIPAutoriseePourGenre(AAdresse, ParametreSecuriteClientServeur_AdresseServeurHttp);
}
bool TClassBlackListageClientServeur::EstUneIPRelaisAutorise(StringView AAdresse) {
    return EstUneIPAutoriseePourGenre(AAdresse, ParametreSecuriteClientServeur_AdresseRelais);
}
bool TClassBlackListageClientServeur::EstUneIPServiceWebAutorise(StringView AAdresse) {
    return EstUneIPAutoriseePourGenre(AAdresse, ParametreSecuriteClientServeur_AdresseServiceWeb);
}
bool TClassBlackListageClientServeur::EstUneIPClientAutorise(StringView AAdresse) {
    return EstUneIPAutoriseePourGenre(AAdresse, Client);
}
bool TClassBlackListageClientServeur::EstUneIPListeePourGenre(StringView AAdresse,
                                                              TypeParametreSecuriteClientServeur AGenre) {
    TypeOctetsAdresse adresse;
    DecomposerAdresse(AAdresse, adresse);
    return VerifierRegle(adresse, AGenre);
}

// Events.

void TClassBlackListageClientServeur::DeclarerEvenement(const String& ANom, bool AMachine, bool AIp, uint32_t AMalus,
                                                        uint32_t ABonus) {
    const TEvenement evenement{ANom, AMachine, AIp, AMalus, ABonus};
    if (const uint32_t numero = FTableBlackListageCSEvenement->Chercher(ANom); numero != 0) {
        TEvenement remplace = evenement;
        remplace.NomEvenement = FTableBlackListageCSEvenement->Evenement(numero).NomEvenement;
        FTableBlackListageCSEvenement->Remplacer(numero, &remplace);
    } else {
        FTableBlackListageCSEvenement->Inserer(&evenement);
    }
}

bool TClassBlackListageClientServeur::AutoriserEvenement(StringView AAdresse, const String& AIdentifiantMachine,
                                                         TDateTime& ADelai) {
    TypeOctetsAdresse adresse;
    DecomposerAdresse(AAdresse, adresse);
    return AutoriserEvenementOctets(adresse, AIdentifiantMachine, ADelai);
}

bool TClassBlackListageClientServeur::AutoriserEvenement(uint32_t AAdresseReseau, const String& AIdentifiantMachine,
                                                         TDateTime& ADelai) {
    TypeOctetsAdresse adresse;
    DecomposerAdresse(AAdresseReseau, adresse);
    return AutoriserEvenementOctets(adresse, AIdentifiantMachine, ADelai);
}

bool TClassBlackListageClientServeur::AutoriserEvenementOctets(const TypeOctetsAdresse& AAdresse,
                                                               const String& AIdentifiantMachine, TDateTime& ADelai) {
    ADelai = FDelaiSortieBlackList[AIdentifiantMachine.empty() ? EntiteIP : EntiteMachine];
    return EstAutorisee(AAdresse, AIdentifiantMachine);
}

bool TClassBlackListageClientServeur::EstAutorisee(const TypeOctetsAdresse& AAdresse, const String& AIdentifiant) {
    if (EstUneIPPrivilegiee(AAdresse)) return true;
    if (FGererParInterdiction ? EstUneIPInterdite(AAdresse) : !EstUneIPControlee(AAdresse)) return false;
    bool r = !EstBlacklistee(AAdresse, EntiteIP, String());
    if (r && !FBLackListageUniquementParIP && !AIdentifiant.empty())
        r = !EstBlacklistee(AAdresse, EntiteMachine, AIdentifiant);
    return r;
}

bool TClassBlackListageClientServeur::EstBlacklistee(const TypeOctetsAdresse& AAdresse,
                                                     TypeGenreEntiteABlacklister AGenre, const String& AIdentifiant) {
    if (FDesactiverLaBlackListe) return false;
    PurgerPlusAncienne(false);
    auto& table = *FTableBlackListageCSIP;
    const uint32_t numero = table.Chercher(AAdresse, AGenre == EntiteMachine ? AIdentifiant : String());
    if (numero == 0 || !table.Entree(numero).EnBlacklist) return false;
    const TDateTime maintenant = Now();
    DaterApresReculBlackListe(table, numero, maintenant);
    if (maintenant - table.Entree(numero).DateDeDernierEvenement <= FDelaiSortieBlackList[AGenre]) return true;

    // The ban is over.
    TEntree entree = table.Entree(numero);
    const uint32_t anciens = entree.PointBlackList;
    entree.EnBlacklist = false;
    entree.PointBlackList = FValeurSortieBlacklistage[AGenre];
    entree.DateDeDernierEvenement = maintenant;
    table.Remplacer(numero, &entree);
    if (AGenre == EntiteMachine) {
        const String commentaire = u"Délai de blacklistage dépassé";
        if (anciens > entree.PointBlackList)
            RetirerPoints(AAdresse, commentaire, true, EntiteIP, anciens - entree.PointBlackList);
        JournaliserSecurite(table.Chercher(AAdresse, AIdentifiant), u"Déblacklistage", commentaire);
    }
    return false;
}

void TClassBlackListageClientServeur::RetirerDeLAdresse(const TypeBlackListageCSIP& AMachine) {
    TypeOctetsAdresse adresse;
    OctetsDe(AMachine, adresse);
    auto& table = *FTableBlackListageCSIP;
    if (const uint32_t numero = table.Chercher(adresse, String()); numero != 0) {
        TEntree entree = table.Entree(numero);
        entree.PointBlackList -= std::min(entree.PointBlackList, AMachine.PointBlackList);
        table.Remplacer(numero, &entree);
    }
}

bool TClassBlackListageClientServeur::BanEnVigueur(const TypeBlackListageCSIP& AEntree) const {
    if (!AEntree.EnBlacklist || FDesactiverLaBlackListe) return false;
    const TypeGenreEntiteABlacklister genre = EstEntreeMachine(AEntree) ? EntiteMachine : EntiteIP;
    return Now() - AEntree.DateDeDernierEvenement <= FDelaiSortieBlackList[genre];
}

uint32_t TClassBlackListageClientServeur::EntreeAEvincer() const {
    auto& table = *FTableBlackListageCSIP;
    // The oldest entry, unless it is a ban in force (a ban that is over is no ban).
    const uint32_t plusAncienne = table.FParDate->NumeroDeRang(1);
    if (plusAncienne == 0 || !BanEnVigueur(table.Entree(plusAncienne))) return plusAncienne;
    // Else the oldest that is not banned; none when only bans remain.
    const uint32_t nonBannie = table.FParEtatEtDate->NumeroDeRang(1);
    return nonBannie != 0 && !table.Entree(nonBannie).EnBlacklist ? nonBannie : 0;
}

void TClassBlackListageClientServeur::RetirerEntree(uint32_t ANumero) {
    auto& table = *FTableBlackListageCSIP;
    const TEntree entree = table.Entree(ANumero);
    if (EstEntreeMachine(entree)) RetirerDeLAdresse(entree);
    table.Retirer(ANumero);
}

void TClassBlackListageClientServeur::PurgerPlusAncienne(bool AForcer) {
    auto& table = *FTableBlackListageCSIP;
    if (AForcer) {
        // To make room, a ban in force is never the one that goes.
        if (const uint32_t numero = EntreeAEvincer()) RetirerEntree(numero);
        return;
    }
    const uint32_t numero = table.FParDate->NumeroDeRang(1);
    if (numero == 0) return;
    const TEntree& entree = table.Entree(numero);
    if (Now() - entree.DateDeDernierEvenement <= FDelaiDePermanenceDansLaBlackListe || BanEnVigueur(entree)) return;
    RetirerEntree(numero);
}

uint32_t TClassBlackListageClientServeur::NombreNonBannies() const {
    // Not banned first in that order: the rank of the first ban.
    TEntree cle{};
    cle.EnBlacklist = true;
    cle.DateDeDernierEvenement = -1e300;
    bool trouve;
    return uint32_t(FTableBlackListageCSIP->FParEtatEtDate->ChercherRang(cle, 0, trouve) - 1);
}

void TClassBlackListageClientServeur::LimiterNombreEntrees() {
    auto& table = *FTableBlackListageCSIP;
    if (int64_t(table.NombreArticles()) <= FLimiteNombreEnregistrementBlackList) return;
    const uint32_t numero = EntreeAEvincer();
    if (numero == 0) return;
    // The newcomers' room beside the bans.
    if (!table.Entree(numero).EnBlacklist && NombreNonBannies() <= FNbAdressesSuiviesHorsBans) return;
    RetirerEntree(numero);
}

void TClassBlackListageClientServeur::AppliquerPoints(const TypeOctetsAdresse& AAdresse, const String& ACommentaire,
                                                      bool AMajDate, TypeGenreEntiteABlacklister AGenre, bool AAjout,
                                                      uint32_t AMontant, const String& AIdentifiant) {
    auto& table = *FTableBlackListageCSIP;
    const String identifiant = AGenre == EntiteMachine ? AIdentifiant : String();
    const uint32_t numero = table.Chercher(AAdresse, identifiant);
    const TDateTime maintenant = Now();

    if (EstUneIPPrivilegiee(AAdresse) || FDesactiverLaBlackListe) {
        if (numero != 0) {
            TEntree entree = table.Entree(numero);
            entree.PointBlackList = 0;
            entree.EnBlacklist = false;
            if (AMajDate) entree.DateDeDernierEvenement = maintenant;
            table.Remplacer(numero, &entree);
        } else {
            TEntree entree{};
            PlacerAdresse(entree, AAdresse);
            entree.IdentifiantMachine = identifiant;
            if (AMajDate) entree.DateDeDernierEvenement = maintenant;
            table.Inserer(&entree);
            LimiterNombreEntrees();
        }
        return;
    }

    if (numero != 0) {
        TEntree entree = table.Entree(numero);
        if (entree.EnBlacklist) return;
        entree.PointBlackList = AAjout ? entree.PointBlackList + std::min(AMontant, UINT32_MAX - entree.PointBlackList)
                                       : entree.PointBlackList - std::min(AMontant, entree.PointBlackList);
        entree.EnBlacklist = entree.PointBlackList >= FLimiteBlackListage[AGenre];
        if (entree.EnBlacklist) ++entree.NombreEntreeEnBlackList;
        if (AMajDate) entree.DateDeDernierEvenement = maintenant;
        table.Remplacer(numero, &entree);
        if (entree.EnBlacklist) JournaliserSecurite(numero, u"Blacklistage", ACommentaire);
        return;
    }

    TEntree entree{};
    PlacerAdresse(entree, AAdresse);
    entree.IdentifiantMachine = identifiant;
    entree.PointBlackList = AAjout ? AMontant : 0;
    entree.EnBlacklist = entree.PointBlackList >= FLimiteBlackListage[AGenre];
    entree.NombreEntreeEnBlackList = entree.EnBlacklist ? 1 : 0;
    if (AMajDate) entree.DateDeDernierEvenement = maintenant;
    const uint32_t nouveau = table.Inserer(&entree);
    if (entree.EnBlacklist) JournaliserSecurite(nouveau, u"Blacklistage", ACommentaire);
    LimiterNombreEntrees();
}

void TClassBlackListageClientServeur::AjouterPoints(const TypeOctetsAdresse& AAdresse, const String& ACommentaire,
                                                    bool AMajDate, TypeGenreEntiteABlacklister AGenre,
                                                    uint32_t AMontant, const String& AIdentifiant) {
    if (FBLackListageUniquementParIP)
        AppliquerPoints(AAdresse, ACommentaire, AMajDate, EntiteIP, true, AMontant, String());
    else
        AppliquerPoints(AAdresse, ACommentaire, AMajDate, AGenre, true, AMontant, AIdentifiant);
}

void TClassBlackListageClientServeur::RetirerPoints(const TypeOctetsAdresse& AAdresse, const String& ACommentaire,
                                                    bool AMajDate, TypeGenreEntiteABlacklister AGenre,
                                                    uint32_t AMontant, const String& AIdentifiant) {
    if (FBLackListageUniquementParIP)
        AppliquerPoints(AAdresse, ACommentaire, AMajDate, EntiteIP, false, AMontant, String());
    else
        AppliquerPoints(AAdresse, ACommentaire, AMajDate, AGenre, false, AMontant, AIdentifiant);
}

void TClassBlackListageClientServeur::EnregistrerResultatEvenement(const String& ANom, StringView AAdresse,
                                                                   const String& ACommentaire, bool AEchec,
                                                                   const String& AIdentifiantMachine) {
    TypeOctetsAdresse adresse;
    DecomposerAdresse(AAdresse, adresse);
    EnregistrerResultatEvenementOctets(ANom, adresse, ACommentaire, AEchec, AIdentifiantMachine);
}

void TClassBlackListageClientServeur::EnregistrerResultatEvenement(const String& ANom, uint32_t AAdresseReseau,
                                                                   const String& ACommentaire, bool AEchec,
                                                                   const String& AIdentifiantMachine) {
    TypeOctetsAdresse adresse;
    DecomposerAdresse(AAdresseReseau, adresse);
    EnregistrerResultatEvenementOctets(ANom, adresse, ACommentaire, AEchec, AIdentifiantMachine);
}

void TClassBlackListageClientServeur::EnregistrerResultatEvenementOctets(const String& ANom,
                                                                         const TypeOctetsAdresse& AAdresse,
                                                                         const String& ACommentaire, bool AEchec,
                                                                         const String& AIdentifiantMachine) {
    const uint32_t numero = FTableBlackListageCSEvenement->Chercher(ANom);
    if (numero == 0) return;
    // Its flags and amount, not the row (its name would be copied for nothing).
    const TEvenement& ligne = FTableBlackListageCSEvenement->Evenement(numero);
    const struct {
        bool Machine, Ip;
    } evenement{bool(ligne.Machine), bool(ligne.Ip)};
    const uint32_t montant = AEchec ? ligne.Malus : ligne.Bonus;
    auto appliquer = [&](TypeGenreEntiteABlacklister AGenre, const String& AIdentifiant) {
        if (AEchec)
            AjouterPoints(AAdresse, ACommentaire, true, AGenre, montant, AIdentifiant);
        else
            RetirerPoints(AAdresse, ACommentaire, true, AGenre, montant, AIdentifiant);
    };
    // Without an identifier there is no machine to count against (the address entry would
    // otherwise take the points twice, once under the machine's limit).
    if (evenement.Machine && !FBLackListageUniquementParIP && !AIdentifiantMachine.empty())
        appliquer(EntiteMachine, AIdentifiantMachine);
    if (evenement.Ip) appliquer(EntiteIP, String());
}

// Maintenance and reports.

void TClassBlackListageClientServeur::PurgerBlackList() {
    auto& table = *FTableBlackListageCSIP;
    std::vector<uint32_t> parDate;
    table.FParDate->NumerosDansOrdre(parDate);
    const TDateTime maintenant = Now();
    for (uint32_t numero : parDate) {
        if (!table.Existe(numero) || DaterApresReculBlackListe(table, numero, maintenant)) continue;
        TEntree entree = table.Entree(numero);
        const TypeGenreEntiteABlacklister genre = EstEntreeMachine(entree) ? EntiteMachine : EntiteIP;
        if (maintenant - entree.DateDeDernierEvenement > FDelaiDePermanenceDansLaBlackListe && !BanEnVigueur(entree)) {
            if (genre == EntiteMachine) RetirerDeLAdresse(entree);
            table.Retirer(numero);
        } else if (entree.EnBlacklist && maintenant - entree.DateDeDernierEvenement > FDelaiSortieBlackList[genre]) {
            const uint32_t anciens = entree.PointBlackList;
            entree.EnBlacklist = false;
            entree.PointBlackList = FValeurSortieBlacklistage[genre];
            table.Remplacer(numero, &entree);
            if (genre == EntiteMachine) {
                const String commentaire = u"Purge de la blacklist";
                TypeOctetsAdresse adresse;
                OctetsDe(entree, adresse);
                if (anciens > entree.PointBlackList)
                    RetirerPoints(adresse, commentaire, false, EntiteIP, anciens - entree.PointBlackList);
                JournaliserSecurite(numero, u"Déblacklistage", commentaire);
            }
        }
    }
}

String TClassBlackListageClientServeur::ProduireChainePourAffichageBlackListIP() {
    PurgerBlackList();
    std::vector<uint32_t> parDate;
    FTableBlackListageCSIP->FParDate->NumerosDansOrdre(parDate);
    const String& s = FSeparateurPourAffichage;
    String texte;
    for (uint32_t numero : parDate) {
        const TEntree& e = FTableBlackListageCSIP->Entree(numero);
        texte += (e.EnBlacklist ? u"En Black-Liste" : u"No Black-Liste") + s +
                 Format(u"%d.%d.%d.%d", e.IP_1, e.IP_2, e.IP_3, e.IP_4) + s + e.IdentifiantMachine + s +
                 FormatDateTime(FormatSettings().ShortTimeFormat, e.DateDeDernierEvenement) + s +
                 UIntToStr(e.NombreEntreeEnBlackList) + s + UIntToStr(e.PointBlackList) + s;
    }
    return texte;
}

String TClassBlackListageClientServeur::ProduireChainePourAffichageHTMLBlackListIP() {
    PurgerBlackList();
    std::vector<uint32_t> parDate;
    FTableBlackListageCSIP->FParDate->NumerosDansOrdre(parDate);
    String html = u"<TABLE cellspacing=\"0\" cellpadding=\"0\">"
                  u"<TR align=center>"
                  u"<TD class=titre width=74px>Heure</TD>"
                  u"<TD class=titre width=240px>IP</TD>"
                  u"<TD class=titre width=34px>Etat</TD>"
                  u"<TD class=titre width=48px>Nb. sus.</TD>"
                  u"<TD class=titreborddroit width=48px>Points</TD>"
                  u"</TR>";
    for (uint32_t numero : parDate) {
        const TEntree& e = FTableBlackListageCSIP->Entree(numero);
        String adresse = Format(u"%d.%d.%d.%d", e.IP_1, e.IP_2, e.IP_3, e.IP_4);
        if (EstEntreeMachine(e)) adresse += u" - " + e.IdentifiantMachine;
        html += u"<TR><TD class=contenubordgauche>" +
                FormatDateTime(FormatSettings().ShortTimeFormat, e.DateDeDernierEvenement) +
                u"</TD><TD class=contenu>" + adresse + u"</TD>" +
                (e.EnBlacklist ? u"<TD align=\"center\" bgcolor=\"#FF0000\" class=contenu>S</TD>"
                               : u"<TD class=contenu>&nbsp;</TD>") +
                u"<TD align=\"center\" class=contenu>" + UIntToStr(e.NombreEntreeEnBlackList) +
                u"</TD><TD align=\"center\" class=contenuborddroit>" + UIntToStr(e.PointBlackList) +
                u"</TD></TR>";
    }
    return html + u"</TABLE>";
}

void TClassBlackListageClientServeur::JournaliserSecurite(uint32_t AEntree, const String& AAction,
                                                          const String& ACommentaire) {
    if (!FTableBlackListageCSIP->Existe(AEntree)) return;
    const TEntree& e = FTableBlackListageCSIP->Entree(AEntree);
    // A flood of bans is summed up per interval: it cannot push the journal's history out. An
    // address banned without a machine's identifier names the address alone.
    const String ip = Format(u"%d.%d.%d.%d", {e.IP_1, e.IP_2, e.IP_3, e.IP_4});
    const String concerne = e.IdentifiantMachine.empty()
                                ? Format(u"%s (ceci concerne l'adresse IP %s)", ACommentaire, ip)
                                : Format(u"%s (ceci concerne le poste %s d'adresse IP %s)", ACommentaire,
                                         e.IdentifiantMachine, ip);
    JournalSecurite().Signaler(u"Sécurité", RS_Informations, AAction, ip, concerne);
}
