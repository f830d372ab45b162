#include "storage/FichierParametresAnciens.h"

#include "data/persistence/NetBase.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_DEP.h"
#include "data/settings/ParametresBrv_GEP.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Impression.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "data/settings/ParametresBrv_Monoposte.h"
#include "data/settings/ParametresBrv_Ressources.h"
#include "data/settings/ParametresBrv_Statistiques.h"
#include "foundation/crypto/LoginChiffre.h"
#include "foundation/properties/Proprietes.h"
#include "foundation/properties/SauvegardeurTLV.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/Formatter.h"
#include "storage/NetParametresBase.h"
#include "storage/parametres/MigrationIdentite.h"
#include "storage/parametres/NetParametresBrv.h"

#include <cstring>

namespace {

constexpr const char16_t* cOrdreParametresTlxAvant20[] = {u"PROP", u"GRL",  u"ANNEE", u"SIT",  u"PRV",
                                                          u"CTCT", u"PTA",  u"PGEP",  u"PCF",  u"STAT",
                                                          u"CALC", u"PID",  u"LIBL",  u"RESS"};

// The fixed items and strings of the raw record: a read that the stream cannot give whole
// fails, and every later one with it.
class TLecteurBrutAvant16 {
public:
    explicit TLecteurBrutAvant16(IFormatter* AFormateur) : F(AFormateur) {}

    bool Octets(void* AOctets, size_t ATaille) {
        if (!Ok) return false;
        TStream* flux = F->GetStream();
        if (int64_t(ATaille) > flux->Size() - flux->Position() ||
            (ATaille && F->ReadBuffer(AOctets, int32_t(ATaille)) != int32_t(ATaille)))
            Ok = false;
        return Ok;
    }
    template <class T>
    bool Valeur(T& AValeur) {
        static_assert(std::is_trivially_copyable_v<T>);
        return Octets(&AValeur, sizeof AValeur);
    }
    bool Booleen(bool& AValeur) {
        uint8_t octet = 0;
        if (!Valeur(octet)) return false;
        AValeur = octet != 0;
        return true;
    }
    bool Chaine(String& AValeur) {
        if (!Ok) return false;
        try {
            Ok = F->ReadString(AValeur) >= 0;
        } catch (const EReadError&) {
            Ok = false;
        }
        return Ok;
    }
    bool Passer(size_t ATaille) {
        if (!Ok) return false;
        TStream* flux = F->GetStream();
        if (int64_t(ATaille) > flux->Size() - flux->Position())
            Ok = false;
        else
            flux->SetPosition(flux->Position() + int64_t(ATaille));
        return Ok;
    }

    IFormatter* F;
    bool Ok = true;
};

TNetParametresBase* BlocAnciens(TDictionnaireNetParametresBase& ADictionnaire, const char16_t* ATag) {
    // The properties of these versions were kept in a form of their own, which holds nothing
    // this program keeps (the card is written anew with the next save): not read here.
    if (StringView(ATag) == TNetParametresPropriete::cTag) return nullptr;
    return ADictionnaire.GetParametre(ATag);
}

// The block of the tag reads itself, when the base has it.
void LireBlocAnciens(TDictionnaireNetParametresBase& ADictionnaire, const char16_t* ATag, IFormatter* AFormateur) {
    if (TNetParametresBase* bloc = BlocAnciens(ADictionnaire, ATag)) bloc->Lire(AFormateur);
}

TNetParametresTachesAuto* TachesAutoAnciens(TDictionnaireNetParametresBase& ADictionnaire) {
    return dynamic_cast<TNetParametresTachesAuto*>(BlocAnciens(ADictionnaire, TNetParametresTachesAuto::cTag));
}

// A Cardinal n and n bytes.
bool LireLogoAncien(TLecteurBrutAvant16& L, TBytes& ALogo) {
    uint32_t taille = 0;
    if (!L.Valeur(taille)) return false;
    TStream* flux = L.F->GetStream();
    if (int64_t(taille) > flux->Size() - flux->Position()) return L.Passer(taille); // fails
    ALogo.resize(taille);
    return L.Octets(ALogo.data(), taille);
}

// The letterhead of bases before 16 as the older reader finds it: Boolean the logo shown,
// Cardinal, Cardinal, 4 Booleans, 5 strings, 5 raw authorisations, 2 strings (fonts), 10 raw
// heights, 10 raw styles, 20 raw colours, 1 raw alignment, Cardinal n and n bytes the logo.
// False at the first read that fails; AEntete is then incomplete.
bool LireEnteteAncienne(TLecteurBrutAvant16& L, TypeEnteteIdentiteAncienne& AEntete) {
    L.Booleen(AEntete.AfficherLeLogo);
    L.Valeur(AEntete.TailleR);
    L.Valeur(AEntete.TailleB);
    for (bool* b : {&AEntete.AfficherLeTexte, &AEntete.Proportions, &AEntete.AffichageADroite, &AEntete.AffichageCadre})
        L.Booleen(*b);
    for (String& texte : AEntete.Texte) L.Chaine(texte);
    for (bool& autorisation : AEntete.AutorisationTexte) L.Booleen(autorisation);
    for (String& police : AEntete.Police) L.Chaine(police);
    for (uint16_t& hauteur : AEntete.Height) L.Valeur(hauteur);
    for (uint16_t& style : AEntete.Style) L.Valeur(style);
    for (int32_t& couleur : AEntete.Couleur) L.Valeur(couleur);
    uint8_t alignement = 0;
    if (L.Valeur(alignement)) AEntete.AlignementTexte = alignement;
    LireLogoAncien(L, AEntete.Logo);
    return L.Ok;
}

// A short string of 5 characters (a length, then 5 bytes in the system's old code page).
String ChaineCourteAnciens(const uint8_t (&AOctets)[6]) {
    String texte;
    for (uint8_t i = 1; i <= std::min<uint8_t>(AOctets[0], 5); ++i) texte += char16_t(AOctets[i]);
    return texte;
}

// The features of a consultation mode as the record lay in memory: 9 flags, the two
// Cardinals at 12 and 16, 5 flags from 20.
TypeFonctionnalitesConsultTlx FonctionnalitesAnciens(const uint8_t (&AOctets)[28]) {
    TypeFonctionnalitesConsultTlx f;
    bool* avant[] = {&f.FStructuresTRMD, &f.FConseils,        &f.FAutoriserModifImp,
                     &f.FServices,       &f.FAvecVSProf,      &f.FAbsences,
                     &f.FAvecMotifAbsProf, &f.FAvecOngletProf, &f.FAvecRencontre};
    for (size_t i = 0; i < 9; ++i) *avant[i] = AOctets[i] != 0;
    std::memcpy(&f.FNbSemainesAvant, AOctets + 12, 4);
    std::memcpy(&f.FNbSemainesApres, AOctets + 16, 4);
    bool* apres[] = {&f.FImpression, &f.FDonneesPersonnellesProf, &f.FDonneesPersonnellesEleve,
                     &f.FAccesCourrierSMS, &f.FAvecBilanTlx};
    for (size_t i = 0; i < 5; ++i) *apres[i] = AOctets[20 + i] != 0;
    return f;
}

template <class T>
T* ParametresAnciens(TNetBase* ANetBase) {
    return ANetBase ? ParametresDeClasse<T>(ANetBase->BaseXi()) : nullptr;
}

// The values of items 2 to 27 go to the settings of the base (before the blocks that follow,
// which may set some of them again).
void AppliquerDebutAvant16(TNetBase* ANetBase, const TOldInfosBase& I) {
    if (auto* mon = ParametresAnciens<TParametresMonoposte>(ANetBase))
        for (uint32_t mode = 0; mode < 2; ++mode) {
            TypeMotDePasseChiffreV1 ancien;
            std::memcpy(ancien, I.OldMotsDePasse[mode], sizeof ancien);
            TypeMotDePasseChiffre motDePasse(ancien);
            motDePasse.FModeComparaison = 1;
            mon->SetMotDePasse(motDePasse, mode + 1);
            mon->SetFonctionnalitesConsult(mode, FonctionnalitesAnciens(I.OldFonctionnalites[mode]));
        }
    if (auto* grille = ParametresAnciens<TParametresGrille>(ANetBase)) {
        grille->SetSequencesParJour(I.OldSequencesParJour);
        grille->SetPlacesParSequence(I.OldPlacesParSequence);
        grille->SetDureeSequence(TypeDuree(I.OldDureeSequence));
        grille->SetPremierJourSemaine(I.OldPremierJourSemaine);
        TypeJoursOuvres ouvres{};
        for (size_t j = 0; j < 7; ++j) ouvres[j] = I.OldJoursOuvres[j] != 0;
        grille->SetJoursOuvres(ouvres);
        for (uint32_t j = 0; j < 7; ++j) {
            grille->SetJoursLibres(Matin, j, I.OldDemiJoursLibres[0][j] != 0);
            grille->SetJoursLibres(ApresMidi, j, I.OldDemiJoursLibres[1][j] != 0);
            grille->SetJoursConcernesDemiPension(j, I.OldJoursDemiPension[j] != 0);
        }
        grille->SetAvecHeuresPleinesApresMidi(I.OldOptionsCalculSuite[2] != 0);
    }
    if (auto* annee = ParametresAnciens<TParametresAnnee>(ANetBase)) {
        annee->SetNombreSemaines(int32_t(I.OldNombreSemaines));
        annee->SetPremiereEtDerniereDate(false, DateOf(I.OldDerniereDate), DateOf(I.OldPremiereDate));
        for (TypeFrequencePlace f : {H, QZ1, QZ2}) annee->SetDomaineFrequence(f, I.OldDomainesFrequences[f]);
        annee->SetFrequencesActives(I.OldFrequencesActives);
    }
    if (auto* calculateur = ParametresAnciens<TParametresCalculateur>(ANetBase)) {
        TypeDiagnostics diagnostics;
        const TypeDiagnostic diag[] = {TypeDiagnostic(5), TypeDiagnostic(6), TypeDiagnostic(7), TypeDiagnostic(8)};
        for (size_t i = 0; i < 4; ++i)
            if (I.OldDiagnostics & (0x800u << i)) diagnostics.Include(diag[i]);
        calculateur->SetIndispANePasAppliquer(diagnostics);
        TypeTableauAssouplissements tableau = calculateur->Valeurs().Assouplissements;
        uint32_t maximum = 0;
        TOldParametresAssouplissements::LireV15(I.OldAssouplissements, tableau, maximum);
        for (uint8_t g = aspMaxHoraireProf; g <= aspJoursEcourtesGarantisClasse; ++g)
            calculateur->SetAssouplissement(TypeGenreAssouplissement(g), tableau[TypeGenreAssouplissement(g)]);
        calculateur->SetMaxContraintesParRessource(maximum);
    }
    if (auto* statistiques = ParametresAnciens<TParametresStatistiques>(ANetBase)) {
        statistiques->SetCompterTrousAutourDPProf(I.OldTrousDemiPensionProfs);
        statistiques->SetCompterTrousAutourDPClasse(I.OldTrousDemiPensionClasses);
    }
    if (auto* gep = ParametresAnciens<TParametresGEP>(ANetBase)) {
        gep->SetConformiteMEFSDepuisGEP(I.OldConformiteMEF);
        gep->SetNumeroServiceGEPAGenerer(I.OldNumeroServiceGEP);
        gep->SetBaseCreeeAPartirDePROECO(I.OldBaseCreeeDepuisImport);
    }
    if (auto* ressources = ParametresAnciens<TParametresRessources>(ANetBase))
        ressources->SetQuotiteProfesseurParDefaut(TypeDuree(I.OldQuotiteProfesseur));
    if (auto* libelle = ParametresAnciens<TParametresLibelle>(ANetBase)) {
        libelle->SetLibelleSemaineA(I.OldLibelleSemaineA);
        libelle->SetLibelleSemaineB(I.OldLibelleSemaineB);
        libelle->ReinitialiserLibellesHoraire();
        for (TypePositionPlage position : {H_Debut, H_Fin})
            for (uint32_t place = 0; place < I.OldHeures[position].size(); ++place) {
                const TOldInfosBase::THeure& h = I.OldHeures[position][place];
                libelle->SetHeureLibelleHoraire(position, place, h.Heure);
                libelle->SetAffichageHeureLibelleHoraire(position, place, h.Ecran != 0, Ecran);
                libelle->SetAffichageHeureLibelleHoraire(position, place, h.Impression != 0, Imprimante);
            }
        TSequenceDynArray sequences(I.OldSequences.size());
        for (size_t i = 0; i < sequences.size(); ++i) {
            sequences[i].StrSequence = I.OldSequences[i];
            sequences[i].AffichageSequence[Ecran] = sequences[i].AffichageSequence[Imprimante] = true;
        }
        libelle->ChargerSequences(sequences);
    }
}

// The values of items 36 to 42.
void AppliquerFinAvant16(TNetBase* ANetBase, const TOldInfosBase& I) {
    if (auto* grille = ParametresAnciens<TParametresGrille>(ANetBase)) grille->SetJourneeContinue(I.OldJourneeContinue);
    if (auto* dep = ParametresAnciens<TParametresDEP>(ANetBase)) {
        dep->SetNbDemiJourneesOuvrees(I.OldDemiJourneesOuvertes);
        dep->ChargerJoursFermeture(I.OldJoursFermeture);
        dep->SetSeuilDEP(I.OldSeuilDEP);
    }
}

// The printing settings of the property tree, each when present.
void AppliquerImpressionAvant16(TNetBase* ANetBase, TProprietes& AProprietes) {
    auto* impression = ParametresAnciens<TParametresImpression>(ANetBase);
    if (!impression) return;
    bool alerte = impression->Valeurs().ImpressionAlarmeSurNombrePages;
    int32_t limite = int32_t(impression->Valeurs().ImpressionSeuilAlarmeSurNombrePages);
    AProprietes.Lier(u"Impression.DeclencherAlerteImpression", alerte, TProprietes::sLire);
    AProprietes.Lier(u"Impression.LimiteAlerteImpression", limite, TProprietes::sLire);
    impression->SetImpressionAlarmeSurNombrePages(alerte);
    impression->SetImpressionSeuilAlarmeSurNombrePages(uint32_t(limite));
}

} // namespace

// The relaxation table ---------------------------------------------------------------------------

int32_t TOldParametresAssouplissements::EntreeDeCode(uint8_t ACode, uint8_t AVariante) {
    switch (ACode & 0x7F) {
        case 4: return AVariante == 2 ? 1 : 0;
        case 12: return 2;
        case 13: return AVariante == 0 ? 3 : AVariante == 2 ? 4 : 0;
        case 14: return 5;
        case 15: return 6;
        case 21: return 7;
        case 33: return 8;
        case 54: return AVariante == 0 ? 9 : AVariante == 2 ? 10 : 0;
        default: return 0;
    }
}

namespace {

void CopierEntreeAssouplissement(const uint8_t* AEntree, TypeAssouplissement& ACible) {
    ACible.Actif = AEntree[0] != 0;
    ACible.NbViolations = AEntree[1];
    ACible.Seuil1 = int8_t(AEntree[2]);
    ACible.Seuil2 = int8_t(AEntree[3]);
}

} // namespace

void TOldParametresAssouplissements::LireV14(const uint8_t (&AOctets)[TailleV14], TypeTableauAssouplissements& ATableau,
                                             uint32_t& AMaxContraintes) {
    for (size_t i = 0; i < 11; ++i) {
        const uint8_t* entree = AOctets + i * 16;
        uint8_t code = entree[8];
        if (code == 0) continue;
        if (code == '0') code = '/';
        CopierEntreeAssouplissement(entree + 9, ATableau[TypeGenreAssouplissement(EntreeDeCode(code, entree[7]))]);
    }
    std::memcpy(&AMaxContraintes, AOctets + 192, 4);
}

void TOldParametresAssouplissements::LireV15(const uint8_t (&AOctets)[TailleV15], TypeTableauAssouplissements& ATableau,
                                             uint32_t& AMaxContraintes) {
    for (size_t i = 0; i < 11; ++i) {
        const uint8_t* entree = AOctets + i * 17;
        CopierEntreeAssouplissement(entree + 10, ATableau[TypeGenreAssouplissement(EntreeDeCode(entree[9], entree[8]))]);
    }
    std::memcpy(&AMaxContraintes, AOctets + 204, 4);
}

void TOldParametresAssouplissements::EcrireV15(const TypeTableauAssouplissements& ATableau, uint32_t AMaxContraintes,
                                               uint8_t (&AOctets)[TailleV15]) {
    static constexpr uint8_t cCodes[11][2] = {{4, 0},  {4, 2},  {12, 0}, {13, 0}, {13, 2}, {14, 2},
                                              {15, 2}, {21, 2}, {33, 2}, {54, 0}, {54, 2}};
    std::memset(AOctets, 0, TailleV15);
    for (size_t i = 0; i < 11; ++i) {
        uint8_t* entree = AOctets + i * 17;
        entree[8] = cCodes[i][1];
        entree[9] = cCodes[i][0];
        const TypeAssouplissement& a = ATableau[TypeGenreAssouplissement(i)];
        entree[10] = a.Actif ? 1 : 0;
        entree[11] = a.NbViolations;
        entree[12] = uint8_t(a.Seuil1);
        entree[13] = uint8_t(a.Seuil2);
    }
    std::memcpy(AOctets + 204, &AMaxContraintes, 4);
}

// The readers --------------------------------------------------------------------------------------

std::span<const char16_t* const> OrdreParametresTlxAvant20() {
    return cOrdreParametresTlxAvant20;
}

bool LireEnregistrementAvant16(TNetBase* ANetBase, TDictionnaireNetParametresBase& ADictionnaire,
                               IFormatter* AFormateur, TOldInfosBase& I) {
    TLecteurBrutAvant16 L(AFormateur);
    IFormatter* f = AFormateur;
    String ignoree;
    LireBlocAnciens(ADictionnaire, u"PROP", f);                                       // 1
    L.Valeur(I.OldDateDebutFormation);                                                // 2
    L.Valeur(I.OldDateDernierEnregistrement);
    for (int mode = 0; mode < 2; ++mode) {                                            // 3 to 6
        L.Octets(I.OldMotsDePasse[mode], 28);
        L.Octets(I.OldFonctionnalites[mode], 28);
    }
    L.Passer(1 + 28 + 1);                                                              // 7 to 9
    L.Valeur(I.OldSequencesParJour);                                                  // 10
    L.Valeur(I.OldPlacesParSequence);
    L.Valeur(I.OldDureeSequence);
    L.Valeur(I.OldJoursParSemaine);
    L.Valeur(I.OldPremierJourSemaine);
    L.Valeur(I.OldNombreSemaines);
    L.Valeur(I.OldPremiereDate);                                                      // 11
    L.Valeur(I.OldDerniereDate);
    L.Octets(I.OldJoursOuvres, 7);                                                    // 12
    L.Octets(I.OldDemiJoursLibres, 16);
    I.OldDemiPension.assign(5900, 0);
    L.Octets(I.OldDemiPension.data(), I.OldDemiPension.size());
    L.Octets(I.OldJoursDemiPension, 7);
    L.Octets(I.OldInterClasse, 4);
    if (!L.Ok) return false;
    LireBlocAnciens(ADictionnaire, u"SIT", f);                                        // 13
    L.Chaine(ignoree);                                                                // 14
    L.Octets(I.OldDomainesFrequences, 24);                                            // 15
    L.Octets(I.OldCouleursFrequences, 16);
    L.Booleen(I.OldFrequencesActives);
    L.Octets(I.OldOptionsCalcul, 44);                                                 // 16
    L.Octets(I.OldOptionsMultiCalcul, 108);
    L.Octets(I.OldOptionsCalculSuite, 3);
    L.Octets(I.OldPoids, 16);
    L.Octets(I.OldOptionsCalculFin, 3);
    L.Valeur(I.OldDiagnostics);                                                       // 17
    L.Octets(I.OldAssouplissements, sizeof I.OldAssouplissements);                    // 18
    L.Booleen(I.OldTrousDemiPensionProfs);                                            // 19
    L.Booleen(I.OldTrousDemiPensionClasses);
    L.Booleen(I.OldConformiteMEF);                                                    // 20
    L.Valeur(I.OldNumeroServiceGEP);
    L.Booleen(I.OldBaseCreeeDepuisImport);
    L.Valeur(I.OldVersionImport);
    L.Octets(I.OldPrevisionnel, 26);                                                  // 21
    L.Valeur(I.OldValeurConfiguration);                                               // 22
    L.Valeur(I.OldQuotiteProfesseur);                                                 // 23
    L.Booleen(I.OldAfficherSequences);                                                // 24
    L.Booleen(I.OldMatiereProfesseurAffichee);
    L.Chaine(I.OldLibelleSemaineA);                                                   // 25
    L.Chaine(I.OldLibelleSemaineB);
    // 26: the hours of every place of a day and of the end of the day; both counts come from
    // the record itself and are held against the bytes left.
    const uint64_t places = uint64_t(I.OldSequencesParJour) * I.OldPlacesParSequence + 1;
    TStream* flux = f->GetStream();
    if (L.Ok && (places * 2 * 16 > uint64_t(flux->Size() - flux->Position()) ||
                 uint64_t(I.OldSequencesParJour) * 6 > uint64_t(flux->Size() - flux->Position())))
        L.Ok = false;
    for (TypePositionPlage position : {H_Debut, H_Fin}) {
        I.OldHeures[position].assign(L.Ok ? size_t(places) : 0, {});
        for (TOldInfosBase::THeure& h : I.OldHeures[position]) {
            L.Valeur(h.Heure);
            L.Valeur(h.Ecran);
            L.Valeur(h.Impression);
        }
    }
    I.OldSequences.assign(L.Ok ? I.OldSequencesParJour : 0, String());                 // 27
    for (String& sequence : I.OldSequences) {
        uint8_t brut[6];
        if (L.Octets(brut, 6)) sequence = ChaineCourteAnciens(brut);
    }
    if (!L.Ok) return false;
    AppliquerDebutAvant16(ANetBase, I);
    if (TNetParametresTachesAuto* taches = TachesAutoAnciens(ADictionnaire))          // 28
        taches->LireSauvegardesEtArchivagesTlx(f);
    L.Chaine(I.OldTexteConfiguration);                                                // 29
    // The letterhead becomes the base's principal one once the base is read.
    TypeEnteteIdentiteAncienne entete;                                                 // 30
    if (!LireEnteteAncienne(L, entete)) return false;
    TypeContenuIdentiteAncien* migration = ContenuIdentiteAncien(ANetBase, ANetBase ? ANetBase->BaseXi() : nullptr);
    if (migration) migration->Entete = entete;
    L.Valeur(I.OldRegroupementRencontres);                                            // 31
    L.Octets(I.OldPreferencesPrevisionnel, 16);                                       // 32
    if (!L.Ok) return false;
    if (TNetParametresTachesAuto* taches = TachesAutoAnciens(ADictionnaire))          // 33
        taches->LireExportationsVarenta(f);
    L.Passer(8);                                                                       // 34
    L.Chaine(I.OldFichierHtmlRacine);                                                 // 35
    L.Valeur(I.OldDemiJourneesOuvertes);                                              // 36
    if (!L.Ok) return false;
    I.OldJoursFermeture.Deserialiser(f, nullptr);                                     // 37
    LireBlocAnciens(ADictionnaire, u"RESS", f);                                       // 38
    L.Valeur(I.OldSeuilDEP);                                                          // 39
    if (!L.Ok) return false;
    TProprietes proprietes;                                                           // 40
    TSauvegardeurTLV::LireTLV(proprietes, *flux);
    AppliquerImpressionAvant16(ANetBase, proprietes);
    L.Octets(I.OldVerrouSemaines, 9);                                                 // 41
    L.Booleen(I.OldJourneeContinue);                                                  // 42
    TBytes logo;                                                                       // 43
    if (LireLogoAncien(L, logo) && migration && migration->Entete) migration->Entete->Logo = std::move(logo);
    if (L.Ok) AppliquerFinAvant16(ANetBase, I);
    return L.Ok;
}

bool LireParametresAnciensTlx(TNetBase* ANetBase, TDictionnaireNetParametresBase& ADictionnaire,
                              IFormatter* AFormateur) {
    if (ANetBase && ANetBase->GetVersion() < TypeVersion{16}) {
        TOldInfosBase infos;
        return LireEnregistrementAvant16(ANetBase, ADictionnaire, AFormateur, infos);
    }
    for (const char16_t* tag : cOrdreParametresTlxAvant20) LireBlocAnciens(ADictionnaire, tag, AFormateur);
    return true;
}
