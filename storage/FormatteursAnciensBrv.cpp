#include "storage/FormatteursAnciensBrv.h"

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/Rapport.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/Erreur.h"
#include "storage/FichierNetBase.h"

#include <algorithm>
#include <iterator>
#include <string_view>

TLX_CLASS_IMPL(TNetFormatterReconnu)
TLX_CLASS_IMPL(TWinFormatterTlx10)
TLX_CLASS_IMPL(TWinFormatterTlxAvant10)
TLX_CLASS_IMPL(TVrtFormatterFichierVrt)
TLX_CLASS_IMPL(TVrtFormatterFichierVrtAgrege)
TLX_CLASS_IMPL(TVrtFormatterFichierVrtAncien)
TLX_CLASS_IMPL(TVrtFormatterVarentaAncienMonoFichier)

namespace {

// Stored names of older bases and the names they are read under today; a name mapped to
// itself is kept as read and no later rule applies.
struct TNomStockeTraduit {
    std::u16string_view Ancien;
    std::u16string_view Courant;
};

constexpr TNomStockeTraduit NomsTlxAvant16[] = {
    {u"ABSENCE", u"ABSENCERESSOURCE"},
    {u"COURRIERENVOYE", u"LETTREENVOYEE"},
    {u"ETABLISSEMENT", u"ETABLISSEMENTTLXAVANTBRIVEL"},
    {u"ETABLISSEMENTVS", u"ETABLISSEMENTVSTLXAVANTBRIVEL"},
    {u"LETTRETYPE", u"LETTRETYPE"},
    {u"MOTIFABSENCE", u"MOTIFABSENCERESSOURCE"},
    {u"MOTIFSORTIE", u"MOTIFDESORTIE"},
    {u"PERIODE", u"PERIODECALENDRIER"},
    {u"PERIODESESSIONCONSEIL", u"PERIODENOTATION"},
    {u"REGIME", u"REGIMEELEVE"},
    {u"RELATIONALTERNANCEPERIODECALENDRIER", u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER"},
    {u"RELATIONPROFPOLEDISCIPLINAIRE", u"RELATIONPROFPOLEDISCIPLINAIRE"},
    {u"RELATIONSERVICEMATIEREMEF", u"RELATIONSERVICEPREVISIONNELMATIEREMEF"},
    {u"SMS", u"SMSENVOYE"},
    {u"WINSAISIEPRECISION", u"SAISIEPRECISION"},
};
constexpr TNomStockeTraduit NomsTlxAvant20[] = {
    {u"CONSTROLEDEMIPENSION", u"CONTROLEDEMIPENSION"},
    {u"RELATIONDOSSIERINFOMEDICALE", u"RELATIONDOSSIERINFOMEDICAL"},
    {u"RELATIONABSENCEPROF", u"RELATIONABSENCERESSOURCEPROF"},
    {u"PRESIDENTCONSEIL", u"PRESIDENTCONSEILTLXAVANTBRIVEL"},
};
constexpr TNomStockeTraduit NomsVrtAvant12[] = {
    {u"ABSENCE", u"ABSENCEELEVE"},
    {u"ABSENCEPROFESSEUR", u"ABSENCERESSOURCE"},
    {u"ACTIONDESUIVI", u"MEDIA"},
    {u"BASESPROFESSEURS", u"BASESPROFESSEURS"},
    {u"CLASSE", u"CLASSE"},
    {u"CONSTROLEDEMIPENSION", u"CONTROLEDEMIPENSION"},
    {u"COURRIERENVOYE", u"LETTREENVOYEE"},
    {u"ETABLISSEMENT", u"ETABLISSEMENTVRTAVANTBRIVEL"},
    {u"MOTIFABSENCE", u"MOTIFABSENCEELEVE"},
    {u"MOTIFABSENCEPROFESSEUR", u"MOTIFABSENCERESSOURCE"},
    {u"NIVEAU", u"NIVEAU"},
    {u"OFFREDESTAGE", u"OFFREDESTAGE"},
    {u"PERIODE", u"PERIODENOTATION"},
    {u"RELATIONAGENTDISCIPLINE", u"RELATIONINSPECTEURDISCIPLINE"},
    {u"RELATIONCOURSPROFESSEUR", u"RELATIONCOURSRESSOURCE"},
    {u"RELATIONDOSSIERINFOMEDICALE", u"RELATIONDOSSIERINFOMEDICAL"},
    {u"RELATIONETABLISSEMENTACCUEILLV1", u"RELATIONETABLISSEMENTLV1"},
    {u"RELATIONEXAMENSCOLAIREMETAMATIERE", u"RELATIONEXAMENSCOLAIREMETAMATIERE"},
    {u"RELATIONNIVEAUPERIODE", u"RELATIONNIVEAUPERIODENOTATION"},
    {u"RELATIONOPTIONETABLISSEMENTACCUEIL", u"RELATIONOPTIONETABLISSEMENT"},
    {u"RELATIONORIENTATIONETABLISSEMENTACCUEIL", u"RELATIONORIENTATIONETABLISSEMENT"},
    {u"RELATIONPERIODECLASSE", u"RELATIONPERIODENOTATIONCLASSE"},
    {u"RELATIONPERIODEELEVE", u"RELATIONPERIODENOTATIONELEVE"},
    {u"RELATIONPERIODESERVICE", u"RELATIONPERIODENOTATIONSERVICE"},
    {u"RELATIONSPECIALITEETABLISSEMENTACCUEIL", u"RELATIONSPECIALITEETABLISSEMENT"},
    {u"SESSIONDESTAGE", u"SESSIONDESTAGE"},
    {u"SMS", u"SMSENVOYE"},
    {u"SUIVIS", u"SUIVIABSENCERETARD"},
};
constexpr TNomStockeTraduit NomsVrtAvant20[] = {
    {u"RELATIONMATIEREMEF", u"RELATIONMATIEREMEFGEP"},
    {u"LIEU", u"LIEUVRTAVANTBRIVEL"},
    {u"COMMENTAIREORIENTATION", u"COMMENTAIREORIENTATIONVRTAVANTBRIVEL"},
    {u"INTERNETRELATIONEVENEMENTCLASSE", u"INTERNETRELATIONEVENEMENTCLASSEVRTAVANTBRIVEL"},
    {u"INTERNETRELATIONEVENEMENTGROUPE", u"INTERNETRELATIONEVENEMENTGROUPEVRTAVANTBRIVEL"},
    {u"INTERNETRELATIONEVENEMENTPROFESSEUR", u"INTERNETRELATIONEVENEMENTPROFESSEURVRTAVANTBRIVEL"},
    {u"RELATIONGROUPEELEVE", u"RELATIONGROUPEELEVEVRTAVANTBRIVEL"},
    {u"RELATIONCLASSEELEVE", u"RELATIONCLASSEELEVEVRTAVANTBRIVEL"},
    {u"RELATIONSESSIONDESTAGECLASSE", u"RELATIONSESSIONDESTAGERESSOURCE"},
};

// The two lists in turn: true when a name maps to itself (stop there).
template <size_t N1, size_t N2>
String TraduireNomStocke(const String& ANom, bool AAvant1, const TNomStockeTraduit (&AListe1)[N1], bool AAvant2,
                const TNomStockeTraduit (&AListe2)[N2]) {
    String nom = ANom;
    auto appliquer = [&nom](const auto& AListe) {
        for (const TNomStockeTraduit& t : AListe) {
            if (!SameText(nom, t.Ancien)) continue; // stored names are ASCII
            if (t.Ancien == t.Courant) return true;
            nom = String(t.Courant);
            return false;
        }
        return false;
    };
    if (AAvant1 && appliquer(AListe1)) return ANom;
    if (AAvant2) appliquer(AListe2);
    return nom;
}

// Reads ATaille bytes at AOffset of the stream, the position kept; False when they are not all there.
bool LireOctetsFormatReconnu(TStream* AFlux, int64_t AOffset, void* ADestination, int32_t ATaille) {
    if (AFlux->Size() < AOffset + ATaille) return false;
    const int64_t position = AFlux->Position();
    bool lu = false;
    try {
        AFlux->SetPosition(AOffset);
        lu = AFlux->Read(ADestination, ATaille) == ATaille;
    } catch (const Exception&) {
    }
    AFlux->SetPosition(position);
    return lu;
}

} // namespace

String TraduireNomStockeTlx(const String& ANom, const TypeVersion& AVersion) {
    return TraduireNomStocke(ANom, AVersion < TypeVersion({16}), NomsTlxAvant16, AVersion < TypeVersion({20}), NomsTlxAvant20);
}

String TraduireNomStockeVrt(const String& ANom, const TypeVersion& AVersion) {
    return TraduireNomStocke(ANom, AVersion < TypeVersion({12}), NomsVrtAvant12, AVersion < TypeVersion({20}), NomsVrtAvant20);
}

void TCustomNetDataBaseFormatterTlx::TraduireNomNetDonnee(const String& ANom, const TypeVersion& AVersion,
                                                          String& ANomTraduit) {
    ANomTraduit = TraduireNomStockeTlx(ANom, AVersion);
}

void TCustomNetDataBaseFormatterVrt::TraduireNomNetDonnee(const String& ANom, const TypeVersion& AVersion,
                                                          String& ANomTraduit) {
    ANomTraduit = TraduireNomStockeVrt(ANom, AVersion);
}

// Recognised layouts ------------------------------------------------------------------------------------

bool VersionAncienneVarenta(IBinaryFormatter* AFormateur, int64_t AOffset) {
    uint16_t mots[5] = {};
    if (!AFormateur || !LireOctetsFormatReconnu(AFormateur->GetStream(), AOffset, mots, sizeof mots)) return false;
    // Ten zero bytes are no version but what a crash or a failed copy leaves of a file: read as
    // version 0 of the marks product, a damaged base would be sent off to be converted.
    if (std::all_of(std::begin(mots), std::end(mots), [](uint16_t AMot) { return AMot == 0; })) return false;
    return mots[0] <= 10 && mots[1] == 0 && mots[2] <= 99 && mots[3] <= 99 && mots[4] == 0;
}

void TNetFormatterReconnu::LireEnteteFichier(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    throw EExceptionFormatFichierInconnu(NouvelleErreur(fichier_netbase_messages::SFormatInconnu).get());
}

TEncoding* TNetFormatterReconnu::GetEncodageParDefaut(TClasseNetFormatter) {
    return EncodageVariante(true);
}

bool TNetFormatterReconnu::LireRecordVersion(int64_t AOffset, int64_t AMinimum, TypeVersion& AVersion) {
    TypeEnteteNetFichier entete{};
    TStream* flux = GetStream();
    if (flux->Size() < AMinimum || !LireOctetsFormatReconnu(flux, AOffset, &entete.VersionBase, int32_t(sizeof entete.VersionBase)))
        return false;
    AVersion = TNetDatabaseFormatter::VersionDeEntete(entete);
    return true;
}

bool TNetFormatterReconnu::LireMotsVersion(int64_t AOffset, TypeVersion& AVersion) {
    uint16_t mots[4] = {};
    if (!LireOctetsFormatReconnu(GetStream(), AOffset, mots, sizeof mots)) return false;
    AVersion = TypeVersion({uint8_t(mots[0]), uint8_t(mots[1]), uint8_t(mots[2]), uint8_t(mots[3])});
    return true;
}

// Each recognised layout: what it accepts, and where its version is.
#define TLX_RECONNAISSANCE(Nom, Condition, LectureVersion)                                                    \
    bool Nom::Accepte(TClasseNetFormatter, uint16_t ASignature, const String&, IBinaryFormatter* AFormateur) { \
        (void)ASignature;                                                                                     \
        (void)AFormateur;                                                                                     \
        return Condition;                                                                                     \
    }                                                                                                         \
    int32_t Nom::LireVersion(TypeVersion& AVersion, TypeProduitVeltrane& AProduit) {                          \
        AVersion = TypeVersion();                                                                             \
        AProduit = GetProduitEcriture(ClasseNetFormatter());                                                  \
        try {                                                                                                 \
            if (LectureVersion) return 1;                                                                     \
        } catch (const Exception&) {                                                                          \
        }                                                                                                     \
        AVersion = TypeVersion();                                                                             \
        return -1;                                                                                            \
    }

TLX_RECONNAISSANCE(TWinFormatterTlx10, ASignature == 0xBDED,
                   LireRecordVersion(20, 20 + int64_t(sizeof(TypeNetVersion)), AVersion))
TLX_RECONNAISSANCE(TWinFormatterTlxAvant10, ASignature == 0xFFFF, LireMotsVersion(2, AVersion))
TLX_RECONNAISSANCE(TVrtFormatterFichierVrt, ASignature == 0xFF00,
                   LireRecordVersion(4, int64_t(sizeof(TypeEnteteNetFichier)), AVersion))
TLX_RECONNAISSANCE(TVrtFormatterFichierVrtAgrege, ASignature == 0xFFF0, LireRecordVersion(4, 316, AVersion))
TLX_RECONNAISSANCE(TVrtFormatterFichierVrtAncien, VersionAncienneVarenta(AFormateur, 0), LireMotsVersion(0, AVersion))
TLX_RECONNAISSANCE(TVrtFormatterVarentaAncienMonoFichier,
                   ASignature == 0xFFFF && VersionAncienneVarenta(AFormateur, 4), LireMotsVersion(4, AVersion))
#undef TLX_RECONNAISSANCE

void TListeNetFormatterClassBrv::DeclarerClasses() {
    FClasseCourante = &TNetFormatterBrv22::ClassInfo;
    FClasses = {&TNetFormatterBrv22::ClassInfo,
                &TWinFormatterTlx10::ClassInfo,
                &TWinFormatterTlxAvant10::ClassInfo,
                &TWinFormatterTlx14::ClassInfo,
                &TWinFormatterTlx15::ClassInfo,
                &TWinFormatterTlx16::ClassInfo,
                &TVrtFormatterFichierVrt::ClassInfo,
                &TVrtFormatterFichierVrtAgrege::ClassInfo,
                &TVrtFormatterFichierVrtAncien::ClassInfo,
                &TVrtFormatterVarentaAncienMonoFichier::ClassInfo,
                &TVrtFormatterVRTMonoFichier::ClassInfo};
}
