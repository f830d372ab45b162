#include "exchange/importdb/Base.h"

#include "foundation/serialisation/CustomParametre.h"

TLX_CLASS_IMPL(TBase)

namespace {

// Bases travel by class name in base-and-table pairs: declared from the program's start.
struct TInitialisationBase {
    TInitialisationBase() { TBase::ClassInfo.DeclarerMetaInfoClasse(); }
} g_initialisationBase;

class TCreerArticlesParDefaut : public TImplCustomTraiterInstance {
public:
    bool TraiterInstance(TObject* AInstance) override {
        if (auto* table = dynamic_cast<TTable*>(AInstance)) table->CreerArticlesParDefaut();
        return false;
    }
};

class TSetEtatTable : public TImplCustomTraiterInstance {
public:
    explicit TSetEtatTable(TypeEtatInstance AEtat) : FEtat(AEtat) {}
    bool TraiterInstance(TObject* AInstance) override {
        if (auto* table = dynamic_cast<TTable*>(AInstance)) table->SetEtat(FEtat);
        return false;
    }

private:
    TypeEtatInstance FEtat;
};

class TSaveTableToXMLNode : public TImplCustomTraiterInstance {
public:
    TSaveTableToXMLNode(const TNoeudXML& ANoeud, TypeGenreContenuExportXML AGenreContenu)
        : FNoeud(ANoeud), FGenreContenu(AGenreContenu) {}
    bool TraiterInstance(TObject* AInstance) override {
        TNoeudXML cree;
        static_cast<TCustomTable*>(AInstance)->SaveToXMLNode(FNoeud, FGenreContenu, cree);
        return false;
    }

private:
    TNoeudXML FNoeud;
    TypeGenreContenuExportXML FGenreContenu;
};

} // namespace

TBase::TBase(bool AvecComptageReferences) : TSerializable(AvecComptageReferences) {}

TBase::TBase(const String& ANom, bool AReferencementInterne)
    : TSerializable(false), FNom(ANom), FReferencementInterne(AReferencementInterne) {}

TBase::~TBase() {
    Etat = EI_Detruite;
    TReferentiel::SupprimerTables(this);
}

TDeclarationsProprietes TBase::ProprietesPubliees() {
    static constexpr TDeclarationPropriete kProprietes[] = {
        {0, u"Nom", u"string", tkUString, nullptr},
        {1, u"ReferencementInterne", u"Boolean", tkEnumeration, nullptr}};
    return kProprietes;
}

// The properties live in the object; its published parameters take them for the stream.
void TBase::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    SetChaine(0, FNom);
    SetBooleen(1, FReferencementInterne);
    TSerializable::Serialiser(AFormateur, AFormat);
}

void TBase::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerializable::Deserialiser(AFormateur, AFormat);
    FNom = GetChaine(0);
    FReferencementInterne = GetBooleen(1);
}

TClasseTable TBase::ClasseTable(TClasseArticle) const {
    return &TTable::ClassInfo;
}

TTable* TBase::CreerTable(TClasseArticle AClasseArticle) {
    return ClasseTable(AClasseArticle)->Construire(AClasseArticle, true, this);
}

TTable* TBase::CreerTableSiAbsente(TClasseArticle AClasse) {
    if (TTable* table = ChercherTable(AClasse)) return table;
    return CreerTable(AClasse);
}

TTable* TBase::ChercherTable(TClasseArticle AClasse) {
    std::vector<TCustomTable*> tables;
    TReferentiel::ChercherTables(AClasse, this, tables);
    return tables.size() == 1 ? dynamic_cast<TTable*>(tables[0]) : nullptr;
}

TTable* TBase::ChercherTableParIndice(int32_t AIndice) {
    std::vector<TCustomTable*> tables;
    TReferentiel::ChercherTables(&TArticle::ClassInfo, this, tables);
    if (AIndice < 0 || size_t(AIndice) >= tables.size()) return nullptr;
    return dynamic_cast<TTable*>(tables[size_t(AIndice)]);
}

void TBase::ListeTables(TClasseArticle AClasse, std::vector<TCustomTable*>& ATables) {
    TReferentiel::ChercherTables(AClasse, this, ATables);
}

bool TBase::ParcourirTables(ITraitementInstance* ATraiterInstance) {
    return TReferentiel::ParcourirTables(ATraiterInstance, this);
}

void TBase::SetEtat(TypeEtatInstance AEtat) {
    if (AEtat == Etat) return;
    Etat = AEtat;
    TSetEtatTable visiteur(AEtat);
    ParcourirTables(&visiteur);
}

void TBase::CreerArticlesParDefaut() {
    TCreerArticlesParDefaut visiteur;
    ParcourirTables(&visiteur);
}

void TBase::Assign(TBase* ASource, bool AProprietesSeules) {
    if (!ASource || ASource == this) return;
    FNom = ASource->FNom;
    FReferencementInterne = ASource->FReferencementInterne;
    if (!AProprietesSeules) TReferentiel::Assign(ASource, this);
}

void TBase::SaveToXMLNode(const TNoeudXML& ANoeud, TypeGenreContenuExportXML AGenreContenu,
                          TNoeudXML& ANoeudCree) {
    if (AGenreContenu == gceReferentiel) {
        TReferentiel::SaveToXMLNode(ANoeud, TypeSetGenreContenuExportXML{gceReferentiel}, this);
        ANoeudCree = ANoeud;
        return;
    }
    ANoeudCree = AjouterElementXML(ANoeud, u"base");
    ANoeudCree.SetAttribute(u"classe", ClassName());
    TSaveTableToXMLNode visiteur(ANoeudCree, AGenreContenu);
    ParcourirTables(&visiteur);
}
