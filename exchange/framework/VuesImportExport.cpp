#include "exchange/framework/VuesImportExport.h"

#include "foundation/properties/Proprietes.h"

#include <algorithm>

TLX_CLASS_IMPL(TViewImportSource)
TLX_CLASS_IMPL(TViewImportExportTable)
TLX_CLASS_IMPL(TViewImportExportBase)
TLX_CLASS_IMPL(TViewExportBase)
TLX_CLASS_IMPL(TViewImportBase)
TLX_CLASS_IMPL(TViewExportCible)

namespace {

constexpr const char16_t* SDernierFichier = u"DernierFichier";
constexpr const char16_t* SExporter = u"Exporter_";

bool PositionValide(int32_t APosition, size_t ATaille) {
    return APosition >= 0 && size_t(APosition) < ATaille;
}

// The stored value of the kind asked for; the default when absent or of another kind (a saved
// format is outside input).
template <class T>
T LireSur(const TProprietes* AProprietes, const char16_t* APath, T ADefaut) {
    try {
        return AProprietes->Get(APath, ADefaut);
    } catch (const EExceptionPropriete&) {
        return ADefaut;
    }
}

int32_t IndiceDe(const std::vector<String>& AListe, const String& ANom) {
    auto it = std::find(AListe.begin(), AListe.end(), ANom);
    return it == AListe.end() ? -1 : int32_t(it - AListe.begin());
}

} // namespace

char16_t SeparateurLu(int32_t ACode) {
    const bool utilisable = ACode > 0 && ACode <= 0xFFFF && ACode != u'\r' && ACode != u'\n' && ACode != u'"' &&
                            !(ACode >= 0xD800 && ACode <= 0xDFFF);
    return utilisable ? char16_t(ACode) : u'\t';
}

// Source view ----------------------------------------------------------------------------------

int32_t TViewImportSource::GetNbChampsSources() {
    return FSource ? FSource->GetNbChampsSources() : 0;
}

String TViewImportSource::GetChampSource(int32_t APosition) {
    return FSource ? FSource->GetChampSource(APosition) : String();
}

int32_t TViewImportSource::IndexDuChamp(const String& AChampSource) {
    for (int32_t i = 0; i < GetNbChampsSources(); ++i)
        if (AnsiSameText(GetChampSource(i), AChampSource)) return i;
    return -1;
}

// Table view -----------------------------------------------------------------------------------

TViewImportExportTable::TViewImportExportTable(const String& ALibelle, TImportExportClass AClasse,
                                               const std::vector<TypeViewImportExportChamp>& AChamps,
                                               const std::vector<TypeViewImportExportChampCategorie>& ACategories)
    : FTable(CreerImportExport(AClasse)), FLibelle(ALibelle) {
    if (!FTable) return;
    AjouterChamps(AChamps);
    for (const auto& c : ACategories) {
        const String path = FTable->GetPathChampParNomRef(c.NomRef);
        if (path.empty()) continue;
        if (TypeViewImportExportChampComplet* vu = ChampVu(path)) vu->Categories.push_back(c.Categorie);
    }
    for (int32_t i = 0; i < FTable->GetNbChamps(); ++i) {
        TChampImportExport* champ = FTable->GetChamp(i);
        if (!champ->EstComposite()) continue;
        auto decrit = std::find_if(AChamps.begin(), AChamps.end(),
                                   [&](const auto& d) { return FTable->GetPathChampParNomRef(d.NomRef) == champ->GetPath(); });
        if (decrit == AChamps.end()) continue;
        std::vector<String> categories;
        if (!decrit->NomAffichage.empty()) categories.push_back(decrit->NomAffichage);
        AffecterCategoriesSousChamps(champ, categories, AChamps);
    }
}

TViewImportExportTable::~TViewImportExportTable() = default;

void TViewImportExportTable::AffecterCategoriesSousChamps(TChampImportExport* AChamp, std::vector<String>& ACategories,
                                                          const std::vector<TypeViewImportExportChamp>& AChamps) {
    for (TChampImportExport* sous : AChamp->GetListeSousChamps()) {
        TypeViewImportExportChampComplet* vu = ChampVu(sous->GetPath());
        if (!ACategories.empty() && vu && (!sous->EstComposite() || vu->TailleFixe >= 1))
            vu->Categories.insert(vu->Categories.end(), ACategories.begin(), ACategories.end());
        if (!sous->EstComposite()) continue;
        auto decrit = std::find_if(AChamps.begin(), AChamps.end(), [&](const auto& d) { return d.NomRef == sous->Nom(); });
        if (decrit == AChamps.end()) continue;
        const bool avecLibelle = !decrit->NomAffichage.empty();
        if (avecLibelle) ACategories.push_back(decrit->NomAffichage);
        AffecterCategoriesSousChamps(sous, ACategories, AChamps);
        if (avecLibelle) ACategories.pop_back();
    }
}

TypeViewImportExportChampComplet* TViewImportExportTable::ChampVu(const String& APath) {
    for (auto& c : FListeViewChamps)
        if (c.NomRef == APath) return &c;
    return nullptr;
}

void TViewImportExportTable::AjouterChampVu(const String& APath, const String& ALibelle, int32_t ATailleFixe) {
    if (APath.empty() || IndiceDe(FChampsDisponibles, APath) >= 0) return;
    FListeViewChamps.push_back({APath, {}, ALibelle, ATailleFixe});
    FChampsDisponibles.push_back(APath);
}

void TViewImportExportTable::AjouterChamps(const std::vector<TypeViewImportExportChamp>& AChamps) {
    for (const auto& c : AChamps) {
        if (c.NomAffichage.empty() || c.TailleFixe <= 0) continue;
        AjouterChampVu(FTable->GetPathChampParNomRef(c.NomRef), c.NomAffichage, c.TailleFixe);
    }
}

void TViewImportExportTable::AjouterChamps(const std::vector<TypeViewImportExportPRS>& AChamps) {
    for (const auto& c : AChamps)
        AjouterChampVu(FTable->GetPathChampParNomRef(c.NomRef), c.NomAffichage ? String(c.NomAffichage) : String(),
                       c.TailleFixe);
}

void TViewImportExportTable::SupprimerLesDerniersChamps(int32_t ANbChamps) {
    for (int32_t i = 0; i < ANbChamps && !FListeViewChamps.empty(); ++i) {
        std::erase(FChampsDisponibles, FListeViewChamps.back().NomRef);
        FListeViewChamps.pop_back();
    }
}

String TViewImportExportTable::GetNomChampParPosition(int32_t APosition) const {
    return PositionValide(APosition, FChampsDisponibles.size()) ? FChampsDisponibles[size_t(APosition)] : String();
}

int32_t TViewImportExportTable::GetPositionChampParNom(const String& ANomChamp) const {
    return IndiceDe(FChampsDisponibles, ANomChamp);
}

String TViewImportExportTable::GetLibelleChampParNom(const String& ANomChamp, bool AAvecCategorie) const {
    for (const auto& c : FListeViewChamps) {
        if (c.NomRef != ANomChamp) continue;
        if (!AAvecCategorie || c.Categories.empty()) return c.NomAffichage;
        String libelle;
        for (const String& categorie : c.Categories) libelle += categorie + u" - ";
        return libelle + c.NomAffichage;
    }
    return {};
}

String TViewImportExportTable::GetLibelleChampParPosition(int32_t APosition, bool AAvecCategorie) const {
    return GetLibelleChampParNom(GetNomChampParPosition(APosition), AAvecCategorie);
}

std::vector<String> TViewImportExportTable::GetCategoriesChampParPosition(int32_t APosition) const {
    const String path = GetNomChampParPosition(APosition);
    for (const auto& c : FListeViewChamps)
        if (c.NomRef == path) return c.Categories;
    return {};
}

void TViewImportExportTable::Exchange(int32_t AOrig, int32_t ADestin) {
    if (!PositionValide(AOrig, FChampsDisponibles.size()) || !PositionValide(ADestin, FChampsDisponibles.size())) return;
    const String a = FChampsDisponibles[size_t(AOrig)];
    const String b = FChampsDisponibles[size_t(ADestin)];
    std::swap(FChampsDisponibles[size_t(AOrig)], FChampsDisponibles[size_t(ADestin)]);
    const int32_t ea = IndiceDe(FChampsAExporter, a), eb = IndiceDe(FChampsAExporter, b);
    if (ea >= 0 && eb >= 0) std::swap(FChampsAExporter[size_t(ea)], FChampsAExporter[size_t(eb)]);
}

void TViewImportExportTable::SetExportChampParPosition(int32_t APosition) {
    if (!PositionValide(APosition, FChampsDisponibles.size())) return;
    const String path = FChampsDisponibles[size_t(APosition)];
    if (IndiceDe(FChampsAExporter, path) >= 0) return; // chosen once
    size_t avant = 0;
    for (int32_t i = 0; i < APosition; ++i)
        if (IndiceDe(FChampsAExporter, FChampsDisponibles[size_t(i)]) >= 0) ++avant;
    FChampsAExporter.insert(FChampsAExporter.begin() + int64_t(std::min(avant, FChampsAExporter.size())), path);
}

void TViewImportExportTable::SetExportChampParNom(const String& ANom) {
    SetExportChampParPosition(GetPositionChampParNom(ANom));
}

void TViewImportExportTable::SetChoixTous(bool AEstAExporter) {
    FChampsAExporter = AEstAExporter ? FChampsDisponibles : std::vector<String>();
}

void TViewImportExportTable::SetChoixTousSauf(const std::vector<String>& ASauf) {
    FChampsAExporter.clear();
    for (const String& p : FChampsDisponibles)
        if (IndiceDe(ASauf, p) < 0) FChampsAExporter.push_back(p);
}

int32_t TViewImportExportTable::GetPositionExportParNom(const String& ANom) const {
    return IndiceDe(FChampsAExporter, ANom);
}

String TViewImportExportTable::GetNomChampParPositionExport(int32_t APosition) const {
    return PositionValide(APosition, FChampsAExporter.size()) ? FChampsAExporter[size_t(APosition)] : String();
}

void TViewImportExportTable::ExchangeExport(int32_t AOrig, int32_t ADestin) {
    if (!PositionValide(AOrig, FChampsAExporter.size()) || !PositionValide(ADestin, FChampsAExporter.size())) return;
    const String deplace = FChampsAExporter[size_t(AOrig)];
    const int32_t dispoOrig = IndiceDe(FChampsDisponibles, deplace);
    const int32_t dispoDest = IndiceDe(FChampsDisponibles, FChampsAExporter[size_t(ADestin)]);
    if (dispoOrig >= 0 && dispoDest >= 0) {
        FChampsDisponibles.erase(FChampsDisponibles.begin() + dispoOrig);
        FChampsDisponibles.insert(FChampsDisponibles.begin() + dispoDest, deplace);
    }
    FChampsAExporter.erase(FChampsAExporter.begin() + AOrig);
    FChampsAExporter.insert(FChampsAExporter.begin() + ADestin, deplace);
}

void TViewImportExportTable::RetirerChampParPositionExport(int32_t APosition) {
    if (PositionValide(APosition, FChampsAExporter.size())) FChampsAExporter.erase(FChampsAExporter.begin() + APosition);
}

std::unique_ptr<TCorrespondanceExport> TViewImportExportTable::CreerCorrespondanceExport() {
    auto correspondance = std::make_unique<TCorrespondanceExport>(FLibelle);
    auto* exportation = dynamic_cast<TExport*>(FTable.get());
    if (!exportation) return correspondance;
    for (const String& path : FChampsAExporter)
        correspondance->AjouterChampAExporter(exportation->GetChampParPath(path));
    return correspondance;
}

bool TViewImportExportTable::MemoriserOrdreDesChamps() const {
    return !FTable || FTable->FAvecOrdreDesChampsIndifferent;
}

// Tables of a window ---------------------------------------------------------------------------

TViewImportExportBase::~TViewImportExportBase() = default;

void TViewImportExportBase::SetTableActive(int32_t APosition) {
    if (!PositionValide(APosition, FListeDescTable.size())) return;
    const TypeDescriptionTable& d = FListeDescTable[size_t(APosition)];
    FViewTable.reset();
    FViewTable = std::make_unique<TViewImportExportTable>(d.Libelle, d.VqTable, d.Champs, d.Categories);
    FViewTable->FNomFichier = d.NomFic;
    FPositionCourante = APosition;
}

void TViewImportExportBase::AjouterTable(const String& ANomRef, const String& ALibelle, TImportExportClass AClasse,
                                         const std::vector<TypeViewImportExportChamp>& AChamps, const String& ANomFic,
                                         const std::vector<TypeViewImportExportChampCategorie>& ACategories) {
    FListeDescTable.push_back({ANomRef, ALibelle, AClasse, AChamps, ACategories, ANomFic});
}

void TViewImportExportBase::AjouterTable(const String& ANomRef, const String& ALibelle, TImportExportClass AClasse,
                                         const std::vector<TypeViewImportExportPRS>& AChamps, const String& ANomFic,
                                         const std::vector<TypeViewImportExportChampCategorie>& ACategories) {
    std::vector<TypeViewImportExportChamp> champs;
    // A resource string without text shows as an empty label, a size of 1 keeps the field.
    for (const auto& c : AChamps)
        champs.push_back({c.NomRef, c.NomAffichage ? String(c.NomAffichage) : String(), c.TailleFixe});
    AjouterTable(ANomRef, ALibelle, AClasse, champs, ANomFic, ACategories);
}

String TViewImportExportBase::GetLibelleTableParPosition(int32_t APosition) const {
    return PositionValide(APosition, FListeDescTable.size()) ? FListeDescTable[size_t(APosition)].Libelle : String();
}

int32_t TViewImportExportBase::GetPositionParNomRefTable(const String& ANomRef) const {
    for (size_t i = 0; i < FListeDescTable.size(); ++i)
        if (FListeDescTable[i].NomRef == ANomRef) return int32_t(i);
    return 0;
}

String TViewImportExportBase::GetNomFichierTableCourante() const {
    return FViewTable ? FViewTable->FNomFichier : String();
}

String TViewImportExportBase::GetNomRefTableCourante() const {
    return PositionValide(FPositionCourante, FListeDescTable.size()) ? FListeDescTable[size_t(FPositionCourante)].NomRef
                                                                     : String();
}

// Export settings ------------------------------------------------------------------------------

void TViewExportBase::SetNombreDeLignes(bool AToutes) {
    if (auto* exportation = dynamic_cast<TExport*>(GetTable())) exportation->FNombreTuple = AToutes ? -1 : 10;
}

std::unique_ptr<TCorrespondanceExport> TViewExportBase::CreerCorrespondanceExport() {
    return FViewTable ? FViewTable->CreerCorrespondanceExport() : nullptr;
}

void TViewExportBase::LireOptions(TProprietes* AProprietes) {
    if (!FViewTable) return;
    TViewImportExportTable& table = *FViewTable;
    TProprietes* sousArbre = nullptr;
    const String nomRef = GetNomRefTableCourante();
    if (!nomRef.empty() && AProprietes->ProprieteExiste(nomRef) &&
        AProprietes->GetAvecException(nomRef).TypeProp() == TProprietes::tvProprietes)
        sousArbre = AProprietes->GetAvecException(nomRef).AsProprietes();
    if (sousArbre) {
        TProprietes::TypeValeurProp fichier;
        if (sousArbre->TrouverValeur(SDernierFichier, fichier) && fichier.TypeProp() == TProprietes::tvString)
            table.FNomFichier = fichier.AsString();
        table.SetChoixTous(false);
        const int32_t nombre = table.GetNombreChamps();
        std::vector<String> chemins;
        for (int32_t i = 0; i < nombre; ++i) chemins.push_back(table.GetNomChampParPosition(i));
        for (const String& path : chemins) {
            TProprietes::TypeValeurProp valeur;
            if (table.MemoriserOrdreDesChamps() && sousArbre->TrouverValeur(path, valeur) &&
                valeur.TypeProp() == TProprietes::tvInteger) {
                const int32_t p = valeur.AsInteger();
                const int32_t actuelle = table.GetPositionChampParNom(path);
                if (p >= 1 && p <= nombre && p != actuelle + 1) table.Exchange(actuelle, p - 1);
            }
            TProprietes::TypeValeurProp choisi;
            if (sousArbre->TrouverValeur(SExporter + path, choisi) && choisi.TypeProp() == TProprietes::tvBoolean &&
                choisi.AsBoolean())
                table.SetExportChampParNom(path);
        }
    }
    FFormatTableVide = false;
    if (table.GetNombreChampsAExporter() == 0) {
        FFormatTableVide = true;
        auto* exportation = dynamic_cast<TExport*>(table.Table());
        table.SetChoixTousSauf(exportation ? exportation->ChampsANePasSelectionnerAutomatiquement()
                                           : std::vector<String>());
    }
}

void TViewExportBase::EcrireOptions(TProprietes* AProprietes) {
    if (!FViewTable) return;
    const String nomRef = GetNomRefTableCourante();
    if (!AProprietes->ProprieteExiste(nomRef)) AProprietes->Ajouter(nomRef, new TProprietes);
    TProprietes* sousArbre = AProprietes->GetAvecException(nomRef).AsProprietes();
    TViewImportExportTable& table = *FViewTable;
    sousArbre->Affecter(SDernierFichier, table.FNomFichier);
    for (int32_t i = 0; i < table.GetNombreChamps(); ++i) {
        const String path = table.GetNomChampParPosition(i);
        if (table.MemoriserOrdreDesChamps()) sousArbre->Affecter(path, int32_t(i + 1));
        sousArbre->Affecter(SExporter + path, table.GetPositionExportParNom(path) >= 0);
    }
}

// Import settings --------------------------------------------------------------------------------

void TViewImportBase::LireOptions(TProprietes* AProprietes, TCorrespondanceImport* ACorresp) {
    if (!FViewTable) return;
    const String nomRef = GetNomRefTableCourante();
    TProprietes* sousArbre = nullptr;
    if (AProprietes->ProprieteExiste(nomRef) &&
        AProprietes->GetAvecException(nomRef).TypeProp() == TProprietes::tvProprietes)
        sousArbre = AProprietes->GetAvecException(nomRef).AsProprietes();
    if (!sousArbre) {
        if (ACorresp) ACorresp->Vider();
        return;
    }
    TProprietes::TypeValeurProp fichier;
    if (sousArbre->TrouverValeur(SDernierFichier, fichier) && fichier.TypeProp() == TProprietes::tvString)
        FViewTable->FNomFichier = fichier.AsString();
    if (!ACorresp) return;
    // The last file's name is data of the table, not a column.
    auto copie = sousArbre->CreerCopie();
    copie->Supprimer(SDernierFichier, false);
    GetTable()->ChargerCorrespondance(ACorresp, copie.get());
}

void TViewImportBase::EcrireOptions(TProprietes* AProprietes, TCorrespondanceImport* ACorresp) {
    if (!FViewTable) return;
    const String nomRef = GetNomRefTableCourante();
    if (!AProprietes->ProprieteExiste(nomRef)) AProprietes->Ajouter(nomRef, new TProprietes);
    TProprietes* sousArbre = AProprietes->GetAvecException(nomRef).AsProprietes();
    sousArbre->Vider();
    sousArbre->Affecter(SDernierFichier, FViewTable->FNomFichier);
    if (ACorresp) ACorresp->Sauvegarder(sousArbre);
}

// Target settings ------------------------------------------------------------------------------

void TViewExportCible::LireOptions(TProprietes* AProprietes) {
    const int32_t type = LireSur(AProprietes, u"TYPECIBLE", int32_t(1));
    FTypeCible = TypeCibleExport(type >= 0 && type <= 5 ? type : 1);
    FAvecEntete = LireSur(AProprietes, u"AVECENTETE", true);
    FSeparateur = SeparateurLu(LireSur(AProprietes, u"SEPARATEUR", int32_t(9)));
    const int32_t encodage = LireSur(AProprietes, u"ENCODAGE", int32_t(1));
    FEncodage = TypeEncodageFichier(encodage >= 0 && encodage <= 2 ? encodage : 1);
}

void TViewExportCible::EcrireOptions(TProprietes* AProprietes) {
    AProprietes->Affecter(u"TYPECIBLE", int32_t(FTypeCible));
    AProprietes->Affecter(u"AVECENTETE", FAvecEntete);
    AProprietes->Affecter(u"SEPARATEUR", int32_t(FSeparateur));
    AProprietes->Affecter(u"ENCODAGE", int32_t(FEncodage));
}
