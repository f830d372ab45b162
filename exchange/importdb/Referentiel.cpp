#include "exchange/importdb/Referentiel.h"

#include "data/verification/ChainageErreurs.h"
#include "data/verification/ServiceVerifiables.h"
#include "exchange/importdb/Base.h"
#include "exchange/importdb/ChampReference.h"
#include "foundation/diagnostics/CustomTraceur.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

TLX_CLASS_IMPL(TImplCustomTraiterInstance)
TLX_CLASS_IMPL(TNoeudReferentiel)
TLX_CLASS_IMPL(TReferentielManager)

// The verification of the referential: every node's consistency.
class TVerifierReferentiel : public TCustomVerifiable {
    TLX_CLASS(TVerifierReferentiel, TCustomVerifiable)
public:
    TVerifierReferentiel() : TCustomVerifiable(TypeOptionsVerification{}) {}
    void Verifier(IOptionsVerification* AOptions, ComPtr<IErreur>& AResultat) override;
    bool AVerifier = true;
};

TLX_CLASS_IMPL(TVerifierReferentiel)

namespace {

// Freed by its class finaliser only: a static destructor could run before the finalisers in a
// program whose modules initialise in another order, and the transient tables freed by theirs
// still leave the referential.
TNoeudReferentiel* g_racineReferentiel = nullptr;
// The classes being declared (a class referencing itself, or a cycle of classes, ends there).
std::vector<TClasseArticle> g_classesEnDeclaration;

bool EnDeclaration(TClasseArticle AClasse) {
    for (TClass c = AClasse; c; c = c->Parent)
        if (std::find(g_classesEnDeclaration.begin(), g_classesEnDeclaration.end(), c) !=
            g_classesEnDeclaration.end())
            return true;
    return false;
}

int32_t ChercherEntree(const TArrayOfBaseEtTable& AEntrees, TBase* ABase) {
    int32_t position;
    return AEntrees.Chercher({ABase, nullptr}, AEntrees.ModeComparaison(), AEntrees.ParamComparaison(),
                             position, 0, true)
               ? position
               : -1;
}

// Visitors of tables.
class TTrouverTables : public TImplCustomTraiterInstance {
public:
    explicit TTrouverTables(std::vector<TCustomTable*>& ATables) : FTables(ATables) {}
    bool TraiterInstance(TObject* AInstance) override {
        FTables.push_back(static_cast<TCustomTable*>(AInstance));
        return false;
    }

private:
    std::vector<TCustomTable*>& FTables;
};

class TCompterInstances : public TImplCustomTraiterInstance {
public:
    bool TraiterInstance(TObject*) override {
        ++Nombre;
        return false;
    }
    int32_t Nombre = 0;
};

// The bases met (by identity) and the tables without base, with their classes in order of
// first appearance.
class TGetListesBasesEtTables : public TImplCustomTraiterInstance {
public:
    bool TraiterInstance(TObject* AInstance) override {
        auto* table = static_cast<TCustomTable*>(AInstance);
        if (TBase* base = table->Base()) {
            if (std::find(Bases.begin(), Bases.end(), base) == Bases.end()) {
                Bases.insert(std::upper_bound(Bases.begin(), Bases.end(), base), base);
            }
        } else if (std::find(TablesSansBase.begin(), TablesSansBase.end(), table) == TablesSansBase.end()) {
            TablesSansBase.insert(std::upper_bound(TablesSansBase.begin(), TablesSansBase.end(), table),
                                  table);
            ClassesTables.AjouterElement(table->ClasseArticle());
        }
        return false;
    }
    void Terminer() {
        for (TBase* base : Bases) ClassesBases.AjouterElement(base->ClassType());
    }
    std::vector<TBase*> Bases;
    std::vector<TCustomTable*> TablesSansBase;
    TEnsembleClass ClassesBases;
    TEnsembleClass ClassesTables;
};

void EcrireNoeudXML(TNoeudReferentiel* ANoeud, const TNoeudXML& AParent, TBase* ABase) {
    if (ABase && !ANoeud->ListeBase(ABase)) return;
    TNoeudXML element = AjouterElementXML(AParent, u"noeud");
    element.SetAttribute(u"classe", String(ANoeud->ClasseArticle->Name));
    for (const auto& champ : ANoeud->ChampsAjoutes) {
        TNoeudXML c = AjouterElementXML(element, u"champ");
        c.SetAttribute(u"nom", champ->Libelle);
        c.SetAttribute(u"type", champ->NomDuType);
    }
    for (const auto& fils : ANoeud->Fils) EcrireNoeudXML(fils.get(), element, ABase);
}

// The checks of one node and, depth-first, of its subtree.
void VerifierNoeud(TNoeudReferentiel* ANoeud, ComPtr<IErreur>& AErreur) {
    auto ajouter = [&AErreur](const String& ATexte) {
        ComPtr<IErreur> erreur(new TErreur(ATexte));
        AjouterErreurResultat(erreur.get(), AErreur, u"TVerifierNoeud");
    };
    const String classe = ANoeud->ClasseArticle->Name;
    if (ANoeud->Parent && ANoeud->ClasseArticle->Parent != ANoeud->Parent->ClasseArticle)
        ajouter(Format(u"La classe du noeud parent (%s) n'est pas un ancêtre de la classe du noeud (%s)",
                       String(ANoeud->Parent->ClasseArticle->Name),
                       String(ANoeud->ClasseArticle->Parent->Name)));
    const TArrayOfBaseEtTable& entrees = *ANoeud->BasesEtTables;
    for (int32_t i = 0; i < entrees.GetNombreElements(); ++i) {
        const TypeBaseEtTable entree = entrees.GetElement(i);
        if (entree.Base) {
            if (ANoeud->Parent && !ANoeud->Parent->ListeBase(entree.Base))
                ajouter(Format(u"Le père du noeud devrait avoir la même base : %s", classe));
            if (entree.Table)
                for (const auto& fils : ANoeud->Fils)
                    if (fils->ListeBase(entree.Base)) {
                        ajouter(Format(u"Un fils du noeud ne doit pas avoir la même base : %s", classe));
                        break;
                    }
        } else if (!entree.Table) {
            ajouter(Format(u"Table et Base à NIL pour le noeud : %s", classe));
        }
        if (auto* table = static_cast<TCustomTable*>(entree.Table)) {
            for (TChampReference* champ : table->ChampsReference()) {
                TNoeudReferentiel* cible = TReferentielManager::Racine()->ChercherNoeud(champ->ClasseCible);
                if (cible && ANoeud->Comparer(cible) > 0) {
                    ajouter(Format(u"Erreur d'ordonnancement des tables dans le référentiel : %s --> %s",
                                   classe, String(champ->ClasseCible->Name)));
                    break;
                }
            }
        }
    }
    for (const auto& fils : ANoeud->Fils) VerifierNoeud(fils.get(), AErreur);
}

} // namespace

// TEnsembleClass ------------------------------------------------------------------------------

bool TEnsembleClass::AjouterElement(TClass AClasse) {
    if (Contient(AClasse)) return false;
    FClasses.push_back(AClasse);
    return true;
}

bool TEnsembleClass::Contient(TClass AClasse) const {
    return std::find(FClasses.begin(), FClasses.end(), AClasse) != FClasses.end();
}

// TNoeudReferentiel ---------------------------------------------------------------------------

TNoeudReferentiel::TNoeudReferentiel(TNoeudReferentiel* AParent, TClasseArticle AClasseArticle)
    : TObjetInterfacable(false), Parent(AParent), ClasseArticle(AClasseArticle),
      BasesEtTables(std::make_unique<TArrayOfBaseEtTable>(0, 100)) {
    BasesEtTables->SetDoublonsAutorises(false);
}

TNoeudReferentiel::~TNoeudReferentiel() = default;

TNoeudReferentiel* TNoeudReferentiel::ChercherNoeud(TClasseArticle AClasse) {
    if (!AClasse) return nullptr;
    if (AClasse == ClasseArticle) return this;
    if (!Parent && AClasse == &TArticle_::ClassInfo) return this;
    TClasseArticle parent = AClasse->ParentArticle();
    if (!parent) return nullptr;
    TNoeudReferentiel* noeudParent = ChercherNoeud(parent);
    if (!noeudParent) return nullptr;
    for (const auto& fils : noeudParent->Fils)
        if (fils->ClasseArticle == AClasse) return fils.get();
    return nullptr;
}

TNoeudReferentiel* TNoeudReferentiel::DeclarerClasse(TClasseArticle AClasse) {
    if (TNoeudReferentiel* noeud = ChercherNoeud(AClasse)) return noeud;
    if (!AClasse || !AClasse->InheritsFrom(&TArticle_::ClassInfo)) return nullptr;
    g_classesEnDeclaration.push_back(AClasse);
    struct TFin {
        ~TFin() { g_classesEnDeclaration.pop_back(); }
    } fin;
    std::vector<std::unique_ptr<TChampPublie>> champs = AClasse->CreerListeChampsPublies();
    // The referenced classes first, so that they come before this one.
    for (const auto& champ : champs)
        if (champ->Type == tkClass && champ->Classe->InheritsFrom(&TArticle_::ClassInfo) &&
            !EnDeclaration(static_cast<TClasseArticle>(champ->Classe)))
            DeclarerClasse(static_cast<TClasseArticle>(champ->Classe));
    TNoeudReferentiel* parent = DeclarerClasse(AClasse->ParentArticle());
    if (!parent) return nullptr;
    TListeChampsPublies herites;
    parent->ListeChampsPubliesComplete(herites);
    auto noeud = std::make_unique<TNoeudReferentiel>(parent, AClasse);
    for (size_t i = size_t(herites.Count()); i < champs.size(); ++i)
        noeud->ChampsAjoutes.push_back(std::move(champs[i]));
    TNoeudReferentiel* resultat = noeud.get();
    parent->Fils.push_back(std::move(noeud));
    parent->Adresser();
    TReferentiel::MarquerAVerifier();
    return resultat;
}

void TNoeudReferentiel::ListeChampsPubliesComplete(TListeChampsPublies& AListe) const {
    if (!Parent) return;
    Parent->ListeChampsPubliesComplete(AListe);
    for (const auto& champ : ChampsAjoutes) AListe.Ajouter(champ.get());
}

void TNoeudReferentiel::Adresser() {
    for (size_t i = 0; i < Fils.size(); ++i) {
        Fils[i]->Niveau = Niveau + 1;
        Fils[i]->Rang = int32_t(i);
        Fils[i]->Adresser();
    }
}

bool TNoeudReferentiel::ListeBase(TBase* ABase) const {
    return ChercherEntree(*BasesEtTables, ABase) >= 0;
}

TCustomTable* TNoeudReferentiel::TableDeBase(TBase* ABase) const {
    const int32_t i = ChercherEntree(*BasesEtTables, ABase);
    return i < 0 ? nullptr : static_cast<TCustomTable*>(BasesEtTables->GetElement(i).Table);
}

bool TNoeudReferentiel::AjouterTable(TCustomTable* ATable) {
    TBase* base = ATable->Base();
    const int32_t avant = BasesEtTables->GetNombreElements();
    BasesEtTables->Ajouter({base, ATable});
    if (BasesEtTables->GetNombreElements() == avant) return false;
    if (base) {
        if (base->ClassType() != &TBase::ClassInfo) ClassesDeBase.AjouterElement(base->ClassType());
        if (Parent) Parent->AjouterBase(base);
    }
    return true;
}

void TNoeudReferentiel::AjouterBase(TBase* ABase) {
    if (!ABase || ListeBase(ABase)) return;
    BasesEtTables->Ajouter({ABase, nullptr});
    if (Parent) Parent->AjouterBase(ABase);
}

bool TNoeudReferentiel::EnleverTable(TCustomTable* ATable) {
    TBase* base = ATable->Base();
    const int32_t i = ChercherEntree(*BasesEtTables, base);
    // Only the entry of this very table: a second table of the class in the base was never
    // registered.
    if (i < 0 || BasesEtTables->GetElement(i).Table != ATable) return false;
    BasesEtTables->Supprimer(i);
    if (base && Parent) Parent->EnleverBase(base);
    return true;
}

void TNoeudReferentiel::EnleverBase(TBase* ABase) {
    if (!ABase || NombreTables(ABase) > 0) return;
    const int32_t i = ChercherEntree(*BasesEtTables, ABase);
    if (i < 0) return;
    BasesEtTables->Supprimer(i);
    if (Parent) Parent->EnleverBase(ABase);
}

int32_t TNoeudReferentiel::NombreTables(TBase* ABase) {
    const int32_t i = ChercherEntree(*BasesEtTables, ABase);
    if (i < 0) return 0;
    if (BasesEtTables->GetElement(i).Table) return 1;
    int32_t nombre = 0;
    for (const auto& fils : Fils) nombre += fils->NombreTables(ABase);
    return nombre;
}

bool TNoeudReferentiel::Parcourir(ITraitementInstance* ATraitement, TBase* ABase, bool AAvecBase) {
    if (AAvecBase) {
        const int32_t i = ChercherEntree(*BasesEtTables, ABase);
        if (i < 0) return false;
        if (TObject* table = BasesEtTables->GetElement(i).Table) return ATraitement->TraiterInstance(table);
    } else {
        // A copy: a visitor may free tables.
        std::vector<TObject*> tables;
        for (int32_t i = 0; i < BasesEtTables->GetNombreElements(); ++i) {
            const TypeBaseEtTable entree = BasesEtTables->GetElement(i);
            if (entree.Base && entree.Table) tables.push_back(entree.Table);
        }
        for (TObject* table : tables)
            if (ATraitement->TraiterInstance(table)) return true;
    }
    for (size_t i = 0; i < Fils.size(); ++i)
        if (Fils[i]->Parcourir(ATraitement, ABase, AAvecBase)) return true;
    return false;
}

int32_t TNoeudReferentiel::Comparer(TNoeudReferentiel* ANoeud) {
    TNoeudReferentiel* a = this;
    TNoeudReferentiel* b = ANoeud;
    while (a->Niveau > b->Niveau) a = a->Parent;
    while (b->Niveau > a->Niveau) b = b->Parent;
    if (a == b) return 0;
    while (a->Parent != b->Parent) {
        a = a->Parent;
        b = b->Parent;
    }
    return a->Rang < b->Rang ? 1 : a->Rang > b->Rang ? -1 : 0;
}

void TNoeudReferentiel::AjouterReferencant(TChampReference* AChamp) {
    auto it =
        std::lower_bound(Referencants.begin(), Referencants.end(), AChamp, std::less<TChampReference*>());
    if (it == Referencants.end() || *it != AChamp) Referencants.insert(it, AChamp);
}

bool TNoeudReferentiel::EnleverReferencant(TChampReference* AChamp) {
    auto it =
        std::lower_bound(Referencants.begin(), Referencants.end(), AChamp, std::less<TChampReference*>());
    if (it == Referencants.end() || *it != AChamp) return false;
    Referencants.erase(it);
    return true;
}

// TReferentielManager -------------------------------------------------------------------------

TNoeudReferentiel* TReferentielManager::Racine() {
    if (!g_racineReferentiel) {
        g_racineReferentiel = new TNoeudReferentiel(nullptr, &TArticle_::ClassInfo);
        g_racineReferentiel->Verifiable = std::make_unique<TVerifierReferentiel>();
        TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(g_racineReferentiel->Verifiable.get()));
        DeclarerFinaliseur(&TReferentielManager::Finaliser);
    }
    return g_racineReferentiel;
}

TNoeudReferentiel* TReferentielManager::RacineExistante() {
    return g_racineReferentiel;
}

void TReferentielManager::Finaliser() {
    if (!g_racineReferentiel) return;
    TSingletonVerifiables::Enlever(static_cast<IVerifiable*>(g_racineReferentiel->Verifiable.get()));
    std::unique_ptr<TNoeudReferentiel> racine(std::exchange(g_racineReferentiel, nullptr));
}

// TVerifierReferentiel ------------------------------------------------------------------------

void TVerifierReferentiel::Verifier(IOptionsVerification* AOptions, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TNoeudReferentiel* racine = TReferentielManager::RacineExistante();
    if (!racine) return;
    ComPtr<IErreur> noeuds;
    VerifierNoeud(racine, noeuds);
    ComPtr<IErreur> herite;
    TCustomVerifiable::Verifier(AOptions, herite);
    AjouterErreurResultat(noeuds.get(), AResultat, u"TVerifierReferentiel.Verifier");
    AjouterErreurResultat(herite.get(), AResultat, u"TVerifierReferentiel.Verifier");
    AVerifier = false;
}

// TReferentiel --------------------------------------------------------------------------------

bool TReferentiel::ClasseArticleDeclaree(TClasseArticle AClasse) {
    TNoeudReferentiel* racine = TReferentielManager::RacineExistante();
    return racine && racine->ChercherNoeud(AClasse);
}

bool TReferentiel::DeclarerClasseArticle(TClasseArticle AClasse) {
    return TReferentielManager::Racine()->DeclarerClasse(AClasse) != nullptr;
}

bool TReferentiel::DeclarerTable(TCustomTable* ATable) {
    TNoeudReferentiel* noeud = TReferentielManager::Racine()->DeclarerClasse(ATable->ClasseArticle());
    return noeud && noeud->AjouterTable(ATable);
}

bool TReferentiel::EnleverTable(TCustomTable* ATable) {
    TNoeudReferentiel* racine = TReferentielManager::RacineExistante();
    TNoeudReferentiel* noeud = racine ? racine->ChercherNoeud(ATable->ClasseArticle()) : nullptr;
    return noeud && noeud->EnleverTable(ATable);
}

void TReferentiel::DeclarerReferencant(TChampReference* AReference, TClasseArticle AClasse) {
    if (TNoeudReferentiel* noeud = TReferentielManager::Racine()->DeclarerClasse(AClasse))
        noeud->AjouterReferencant(AReference);
    MarquerAVerifier();
}

void TReferentiel::EnleverReferencant(TChampReference* AReference, TClasseArticle AClasse) {
    TNoeudReferentiel* racine = TReferentielManager::RacineExistante();
    if (!racine) return;
    if (TNoeudReferentiel* noeud = racine->ChercherNoeud(AClasse)) noeud->EnleverReferencant(AReference);
    MarquerAVerifier();
}

void TReferentiel::Assign(TBase*, TBase* ADst) {
    SupprimerTables(ADst);
}

void TReferentiel::ClassesFilles(TClasseArticle AClasse, TBase* ABase, TypeListeClassesArticle& AClasses) {
    AClasses.clear();
    std::vector<TCustomTable*> tables;
    ChercherTables(AClasse, ABase, tables);
    for (TCustomTable* table : tables) AClasses.push_back(table->ClasseArticle());
}

void TReferentiel::ChercherReferencants(const TypeReferenceArticle& AReference, ICustomFiltreArticle* AFiltre,
                                        TListeArticles& AListe, TBase* ABase) {
    AListe.Vider();
    TNoeudReferentiel* racine = TReferentielManager::RacineExistante();
    auto* table = dynamic_cast<TCustomTable*>(AReference.TableArticle);
    if (!racine || !table) return;
    const bool ignorerTransitoires = AFiltre && AFiltre->IgnorerTransitoires();
    for (TNoeudReferentiel* noeud = racine->ChercherNoeud(table->ClasseArticle()); noeud;
         noeud = noeud->Parent) {
        // A copy: a filter may add or remove reference fields (tables made or freed).
        const std::vector<TChampReference*> champs = noeud->Referencants;
        for (TChampReference* champ : champs) {
            TCustomTable* tableChamp = champ->Table();
            if (ignorerTransitoires && tableChamp->EstTransitoire()) continue;
            if (ABase && tableChamp->Base() != ABase) continue;
            TListeArticles trouves;
            champ->ChercherReferencants(AReference, AFiltre, trouves);
            AListe.FItems.insert(AListe.FItems.end(), trouves.FItems.begin(), trouves.FItems.end());
        }
    }
}

void TReferentiel::ChercherReferencants(TArticle_* AInstance, ICustomFiltreArticle* AFiltre,
                                        TListeArticles& AListe, TBase* ABase) {
    TypeReferenceArticle reference;
    AInstance->GetReference(reference);
    ChercherReferencants(reference, AFiltre, AListe, ABase);
}

void TReferentiel::CreerTables(TBase* ABase) {
    TNoeudReferentiel* racine = TReferentielManager::RacineExistante();
    if (!racine || !ABase || ABase->ClassType() == &TBase::ClassInfo) return;
    std::vector<TNoeudReferentiel*> pile{racine};
    while (!pile.empty()) {
        TNoeudReferentiel* noeud = pile.back();
        pile.pop_back();
        if (noeud->ClassesDeBase.Contient(ABase->ClassType())) {
            ABase->CreerTableSiAbsente(noeud->ClasseArticle);
            continue;
        }
        for (auto it = noeud->Fils.rbegin(); it != noeud->Fils.rend(); ++it) pile.push_back(it->get());
    }
}

bool TReferentiel::SupprimerTables(TBase* ABase) {
    if (!TReferentielManager::RacineExistante() || !ABase) return true;
    std::vector<TCustomTable*> tables;
    ChercherTables(&TArticle_::ClassInfo, ABase, tables);
    for (TCustomTable* table : tables)
        if (EnleverTable(table)) delete table;
    return true;
}

bool TReferentiel::ParcourirTables(ITraitementInstance* ATraiterInstance, TBase* ABase) {
    TNoeudReferentiel* racine = TReferentielManager::RacineExistante();
    return racine && racine->Parcourir(ATraiterInstance, ABase, ABase != nullptr);
}

int32_t TReferentiel::NombreTables(TBase* ABase) {
    TCompterInstances compteur;
    ParcourirTables(&compteur, ABase);
    return compteur.Nombre;
}

void TReferentiel::ChercherTables(TClasseArticle AClasse, TBase* ABase, std::vector<TCustomTable*>& ATables) {
    ATables.clear();
    TNoeudReferentiel* racine = TReferentielManager::RacineExistante();
    TNoeudReferentiel* noeud = racine ? racine->ChercherNoeud(AClasse) : nullptr;
    if (!noeud) return;
    TTrouverTables trouver(ATables);
    noeud->Parcourir(&trouver, ABase, ABase != nullptr);
}

void TReferentiel::SaveToXMLNode(const TNoeudXML& AXMLNode, TypeSetGenreContenuExportXML AGenresContenu,
                                 TBase* ABase) {
    TNoeudReferentiel* racine = TReferentielManager::Racine();
    if (AGenresContenu.Contains(gceReferentiel))
        EcrireNoeudXML(racine, AjouterElementXML(AXMLNode, u"referentiel"), ABase);
    if (!AGenresContenu.Contains(gceSchema) && !AGenresContenu.Contains(gceData)) return;
    TGetListesBasesEtTables listes;
    ParcourirTables(&listes, ABase);
    listes.Terminer();
    TNoeudXML cree;
    if (AGenresContenu.Contains(gceSchema)) {
        TNoeudXML schema = AjouterElementXML(AXMLNode, u"schema");
        for (int32_t c = 0; c < listes.ClassesTables.Count(); ++c)
            for (TCustomTable* table : listes.TablesSansBase)
                if (table->ClasseArticle() == listes.ClassesTables[c]) {
                    table->SaveToXMLNode(schema, gceSchema, cree);
                    break;
                }
        for (int32_t c = 0; c < listes.ClassesBases.Count(); ++c)
            for (TBase* base : listes.Bases)
                if (base->ClassType() == listes.ClassesBases[c]) {
                    base->SaveToXMLNode(schema, gceSchema, cree);
                    break;
                }
    }
    if (AGenresContenu.Contains(gceData)) {
        TNoeudXML data = AjouterElementXML(AXMLNode, u"data");
        for (TCustomTable* table : listes.TablesSansBase) table->SaveToXMLNode(data, gceData, cree);
        for (TBase* base : listes.Bases) base->SaveToXMLNode(data, gceData, cree);
    }
}

TListeChampsPublies* TReferentiel::ConstruireListeChampsPublies(TClasseArticle AClasse) {
    auto* liste = new TListeChampsPublies;
    TNoeudReferentiel* racine = TReferentielManager::RacineExistante();
    if (TNoeudReferentiel* noeud = racine ? racine->ChercherNoeud(AClasse) : nullptr)
        noeud->ListeChampsPubliesComplete(*liste);
    return liste;
}

TListeChampsPublies* TReferentiel::ConstruireListeChampsAjoutes(TClasseArticle AClasse) {
    auto* liste = new TListeChampsPublies;
    TNoeudReferentiel* racine = TReferentielManager::RacineExistante();
    if (TNoeudReferentiel* noeud = racine ? racine->ChercherNoeud(AClasse) : nullptr)
        for (const auto& champ : noeud->ChampsAjoutes) liste->Ajouter(champ.get());
    return liste;
}

ComPtr<IVerifiable> TReferentiel::GetVerifiable() {
    return ComPtr<IVerifiable>(static_cast<IVerifiable*>(TReferentielManager::Racine()->Verifiable.get()));
}

void TReferentiel::MarquerAVerifier() {
    if (TNoeudReferentiel* racine = TReferentielManager::RacineExistante())
        if (racine->Verifiable) racine->Verifiable->AVerifier = true;
}
