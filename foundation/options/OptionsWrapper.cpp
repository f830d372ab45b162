#include "foundation/options/OptionsWrapper.h"

#include "foundation/objects/JournauxEvenements.h"
#include "foundation/product/DialogueAssertion.h"
#include "foundation/properties/EncodageSetOf.h"
#include "foundation/rtl/Format.h"
#include "foundation/xml/SauvegardeurXML.h"
#include "platform/Processus.h"
#include "platform/SystemdUnits.h"

#include <filesystem>
#include <system_error>

TLX_CLASS_IMPL(TOptionsWrapper)

using TypeValeurProp = TProprietes::TypeValeurProp;

namespace {

constexpr const char16_t* SSuffixeInvalide = u".invalide";
constexpr const char16_t* SOptionsInvalides = u"Fichier d'options invalide";
constexpr const char16_t* SOptionsMisesDeCote =
    u"Le fichier d'options %s n'a pu être appliqué (%s) : il a été renommé en %s.";
constexpr const char16_t* SOptionsNonMisesDeCote =
    u"Le fichier d'options %s n'a pu être appliqué (%s) ni renommé (%s).";

String& RepertoireOptions() {
    static String repertoire;
    return repertoire;
}

std::filesystem::path Chemin(const String& AFichier) {
    return std::filesystem::path(ToUtf8(AFichier));
}

TProprietes::TypeSensLiaison Sens(TypeModeLiaison AMode) {
    return AMode == mlInitWrapper ? TProprietes::sEcrire : TProprietes::sLire;
}

void RemplirListeEnum(TypeListeString& AListe, const TTypeInfo* AType) {
    if (!AType || !AType->NomsValeurs) return;
    for (int64_t v = AType->MinValue; v <= AType->MaxValue; ++v) AListe.Append(GetEnumName(AType, v));
}

} // namespace

TOptionsWrapper::TOptionsWrapper() = default;
TOptionsWrapper::~TOptionsWrapper() = default;

TAutreInfo& TOptionsWrapper::AjouterInfo(const String& APath, const String& ADescription) {
    auto info = std::make_unique<TAutreInfo>();
    info->Description = ADescription;
    FAutresInfos.emplace_back(APath, std::move(info));
    return *FAutresInfos.back().second;
}

const TAutreInfo* TOptionsWrapper::AutreInfo(const String& APath) const {
    for (const auto& [chemin, info] : FAutresInfos)
        if (AnsiSameText(chemin, APath)) return info.get();
    return nullptr;
}

template <class T>
void TOptionsWrapper::LierOption(const String& APath, T& AVariable, TypeModeLiaison AMode,
                                 const String& ADescription, T& ADefaut) {
    FValeurOptions.Lier(APath, AVariable, Sens(AMode));
    if (AMode != mlInitWrapper) return;
    FValeursParDefaut.Lier(APath, ADefaut, TProprietes::sEcrire);
    AjouterInfo(APath, ADescription);
}

void TOptionsWrapper::Bind(const String& APath, int32_t& AVariable, TypeModeLiaison AMode,
                           const String& ADescription, int32_t& ADefaut) {
    LierOption(APath, AVariable, AMode, ADescription, ADefaut);
}
void TOptionsWrapper::Bind(const String& APath, uint32_t& AVariable, TypeModeLiaison AMode,
                           const String& ADescription, uint32_t& ADefaut) {
    LierOption(APath, AVariable, AMode, ADescription, ADefaut);
}
void TOptionsWrapper::Bind(const String& APath, int64_t& AVariable, TypeModeLiaison AMode,
                           const String& ADescription, int64_t& ADefaut) {
    LierOption(APath, AVariable, AMode, ADescription, ADefaut);
}
void TOptionsWrapper::Bind(const String& APath, long double& AVariable, TypeModeLiaison AMode,
                           const String& ADescription, long double& ADefaut) {
    LierOption(APath, AVariable, AMode, ADescription, ADefaut);
}
void TOptionsWrapper::Bind(const String& APath, TDateTime& AVariable, TypeModeLiaison AMode,
                           const String& ADescription, TDateTime& ADefaut) {
    LierOption(APath, AVariable, AMode, ADescription, ADefaut);
}
void TOptionsWrapper::Bind(const String& APath, String& AVariable, TypeModeLiaison AMode,
                           const String& ADescription, String& ADefaut) {
    LierOption(APath, AVariable, AMode, ADescription, ADefaut);
}
void TOptionsWrapper::Bind(const String& APath, bool& AVariable, TypeModeLiaison AMode,
                           const String& ADescription, bool& ADefaut) {
    LierOption(APath, AVariable, AMode, ADescription, ADefaut);
}
void TOptionsWrapper::Bind(const String& APath, TProprietes*& AVariable, TypeModeLiaison AMode,
                           const String& ADescription, TProprietes*& ADefaut) {
    LierOption(APath, AVariable, AMode, ADescription, ADefaut);
}

void TOptionsWrapper::BindEnum(const String& APath, uint8_t& AVariable, TypeModeLiaison AMode,
                               const TTypeInfo* ATypeInfo, const String& ADescription, uint8_t& ADefaut) {
    FValeurOptions.LierEnum(APath, AVariable, Sens(AMode));
    if (AMode != mlInitWrapper) return;
    FValeursParDefaut.LierEnum(APath, ADefaut, TProprietes::sEcrire);
    TAutreInfo& info = AjouterInfo(APath, ADescription);
    if (ATypeInfo) {
        info.StrDuType = ATypeInfo->Name;
        RemplirListeEnum(info.ListeEnum, ATypeInfo);
    }
}

void TOptionsWrapper::BindSet(const String& APath, void* AVariable, TypeModeLiaison AMode,
                              const String& ANomType, const TTypeInfo* ATypeElement, int32_t ATaille,
                              const String& ADescription, void* ADefaut) {
    BindSet(APath, AVariable, AMode, ATaille, ADescription, ADefaut);
    if (AMode != mlInitWrapper) return;
    TAutreInfo& info = *FAutresInfos.back().second;
    info.StrDuType = ANomType;
    RemplirListeEnum(info.ListeEnum, ATypeElement);
}

void TOptionsWrapper::BindSet(const String& APath, void* AVariable, TypeModeLiaison AMode, int32_t ATaille,
                              const String& ADescription, void* ADefaut) {
    FValeurOptions.LierSet(APath, AVariable, Sens(AMode), ATaille);
    if (AMode != mlInitWrapper) return;
    FValeursParDefaut.LierSet(APath, ADefaut, TProprietes::sEcrire, ATaille);
    AjouterInfo(APath, ADescription);
}

void TOptionsWrapper::AddSubTree(const String& APath) {
    for (TProprietes* arbre : {&FValeurOptions, &FValeursParDefaut})
        if (!arbre->ProprieteExiste(APath)) arbre->Ajouter(APath, new TProprietes);
}

void TOptionsWrapper::Vider() {
    FValeurOptions.Vider();
    FValeursParDefaut.Vider();
    FAutresInfos.clear();
}

void TOptionsWrapper::Initialiser() {
    Vider();
    BindOptions(mlInitWrapper);
}

void TOptionsWrapper::Valider() {
    BindOptions(mlValidWrapper);
}

int32_t TOptionsWrapper::GetNbOptions() const {
    int32_t n = 0;
    for (auto e = FValeurOptions.GetEnumerator(); e.MoveNext();) ++n;
    return n;
}

void TOptionsWrapper::TrouverOptionNumero(int32_t ANumero, String& APath, TypeValeurProp& AValeur) const {
    APath.clear();
    AValeur = TypeValeurProp();
    auto e = FValeurOptions.GetEnumerator();
    for (int32_t i = 0; e.MoveNext(); ++i)
        if (i == ANumero) {
            APath = e.GetCurrent().PathProp;
            AValeur = e.GetCurrent().ValeurProp;
            return;
        }
}

String TOptionsWrapper::GetStrIdentifiant(int32_t ANumero) const {
    String chemin;
    TypeValeurProp v;
    TrouverOptionNumero(ANumero, chemin, v);
    return chemin;
}

String TOptionsWrapper::GetStrDescription(int32_t ANumero) const {
    const TAutreInfo* info = AutreInfo(GetStrIdentifiant(ANumero));
    return info ? info->Description : String();
}

String TOptionsWrapper::GetStrType(int32_t ANumero) const {
    static constexpr const char16_t* genres[] = {u"Integer", u"Cardinal", u"Int64",      u"Extended",
                                                 u"STRING",  u"Boolean",  u"Proprietes", u"Set",
                                                 u"Blob",    u"TDateTime"};
    String chemin;
    TypeValeurProp v;
    TrouverOptionNumero(ANumero, chemin, v);
    const TAutreInfo* info = AutreInfo(chemin);
    return info && !info->StrDuType.empty() ? info->StrDuType : String(genres[v.TypeProp()]);
}

String TOptionsWrapper::GetStrValeur(int32_t ANumero) const {
    String chemin;
    TypeValeurProp v;
    TrouverOptionNumero(ANumero, chemin, v);
    const TAutreInfo* info = AutreInfo(chemin);
    static const TypeListeString aucun;
    const TypeListeString& noms = info ? info->ListeEnum : aucun;
    switch (v.TypeProp()) {
    case TProprietes::tvInteger: {
        const int32_t n = v.AsInteger();
        return noms.Count() > 0 && n >= 0 && n < noms.Count() ? noms.GetVal(n) : IntToStr(n);
    }
    case TProprietes::tvCardinal:
        return UIntToStr(v.AsCardinal());
    case TProprietes::tvInt64:
        return IntToStr(v.AsInt64());
    case TProprietes::tvExtended:
        return FloatToStr(double(v.AsExtended()));
    case TProprietes::tvString:
        return v.AsString();
    case TProprietes::tvBoolean:
        return v.AsBoolean() ? u"TRUE" : u"FALSE";
    case TProprietes::tvProprietes:
        return u"...";
    case TProprietes::tvSet: {
        String texte;
        if (noms.Count() == 0) {
            TEncodageSetOf::EncoderSetOfEnCHaine(texte, v.AsSet());
            return texte;
        }
        for (uint8_t membre : v.AsSet()) {
            if (!texte.empty()) texte += u", ";
            texte += membre < noms.Count() ? noms.GetVal(membre) : IntToStr(membre);
        }
        return u"[" + texte + u"]";
    }
    case TProprietes::tvBlob:
        return u"Blob";
    case TProprietes::tvTDateTime:
        return DateToStr(v.AsDateTime());
    }
    return {};
}

bool TOptionsWrapper::GetEstValeurParDefaut(int32_t ANumero) const {
    String chemin;
    TypeValeurProp v;
    TrouverOptionNumero(ANumero, chemin, v);
    return v == FValeursParDefaut.GetAvecException(chemin);
}

bool TOptionsWrapper::EditerOptionNumero(int32_t ANumero, void* AFicheParent) {
    String chemin;
    TypeValeurProp v;
    TrouverOptionNumero(ANumero, chemin, v);
    // No option of that number: an entry without name would be stored.
    if (chemin.empty()) return true;
    if (v.TypeProp() == TProprietes::tvBoolean) {
        FValeurOptions.Affecter(chemin, !v.AsBoolean());
        return true;
    }
    const String caption = Format(u"Modification de %s (%s)", chemin, GetStrType(ANumero));
    const TAutreInfo* info = AutreInfo(chemin);
    const TypeListeString noms = info ? info->ListeEnum : TypeListeString();
    if (FOptionSaisiesDiverses && FOptionSaisiesDiverses->SaisirValeur(v, caption, noms, AFicheParent))
        FValeurOptions.Affecter(chemin, v);
    return true;
}

bool TOptionsWrapper::AffecterValeurParDefautAOptionNumero(int32_t ANumero) {
    const String chemin = GetStrIdentifiant(ANumero);
    FValeurOptions.Affecter(chemin, FValeursParDefaut.GetAvecException(chemin));
    return true;
}

String TOptionsWrapper::FichierSauvegarde() const {
    String repertoire = RepertoireOptions();
    // A service keeps its settings where the service manager gives it a folder for them.
    if (repertoire.empty()) repertoire = FromUtf8(platform::systemd::ConfigurationDirectory());
    if (repertoire.empty())
        repertoire = FromUtf8(Chemin(FromUtf8(platform::NomExecutable())).parent_path().string());
    if (!repertoire.empty() && repertoire.back() != u'/') repertoire += u'/';
    return repertoire + FNomOptions + u".xml";
}

void TOptionsWrapper::DefinirRepertoireOptions(const String& ARepertoire) {
    RepertoireOptions() = ARepertoire;
}

void TOptionsWrapper::ChargerDepuisFichier(TClass AClasse) {
    std::unique_ptr<TObject> objet(AClasse->Create());
    if (auto* options = dynamic_cast<TOptionsWrapper*>(objet.get())) options->FromFile();
}

void TOptionsWrapper::FromFile() {
    const String fichier = FichierSauvegarde();
    std::error_code e;
    if (!std::filesystem::is_regular_file(Chemin(fichier), e)) return;
    const String question = u"Voulez-vous lire le fichier xml (" + ClassName() +
                            u") d'options alors que le logiciel a été compilé en mode release\r\n"
                            u"et que le fichier xml ne contient pas forcément les options de production ?";
    if (MessageBoxStandard(u"", question, MB_YESNO | MB_ICONERROR) == IDNO) return;
    try {
        const TDocumentXML doc = TDocumentXML::Creer();
        if (!doc.Load(fichier)) throw EDOMException(doc.ParseError().Raison);
        TSauvegardeurXML::LireXML(FValeurOptions, doc.DocumentElement());
        Valider();
    } catch (const std::exception& e) {
        // A file that does not apply would fail at each start: it is set aside, and kept for
        // whoever wrote it.
        MettreDeCote(FromUtf8(e.what()));
    }
}

void TOptionsWrapper::MettreDeCote(const String& ARaison) const {
    const String fichier = FichierSauvegarde();
    const String aCote = fichier + SSuffixeInvalide;
    std::error_code e;
    std::filesystem::rename(Chemin(fichier), Chemin(aCote), e);
    const String detail = e ? Format(SOptionsNonMisesDeCote, fichier, ARaison, FromUtf8(e.message()))
                            : Format(SOptionsMisesDeCote, fichier, ARaison, aCote);
    JournaliserEvenement(u"Application", priorites_journal::Avertissement, SOptionsInvalides, detail);
}

void TOptionsWrapper::ToFile() const {
    try {
        const TDocumentXML doc = TDocumentXML::Creer();
        doc.SetIndentationAuto(true);
        doc.SetDeclaration(u"1.0", u"UTF-8");
        doc.SetDocumentElement(doc.CreateElement(u"Options"));
        TSauvegardeurXML::EcrireXML(FValeurOptions, doc.DocumentElement());
        doc.Save(FichierSauvegarde());
    } catch (const std::exception&) {
        // Saving the options is a convenience of the developers: it never stops anything.
    }
}

void TOptionsWrapper::DeleteFile() const {
    std::error_code e;
    std::filesystem::remove(Chemin(FichierSauvegarde()), e);
}
