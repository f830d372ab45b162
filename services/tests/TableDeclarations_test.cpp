// Every declared service against the table of the services a school base offers
// (data/declarations.txt): its GUID, its number of operations and, at each index, the operation's
// name, each parameter's name, direction and type, and the result. An interface of the table that
// nothing declares yet waits; one that is declared must match it exactly.

#include "foundation/rtl/Format.h"
#include "transport/invocation/InfoServiceInvocable.h"
#include "foundation/serialisation/Resultat.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace {

struct TParametreAttendu {
    std::string Nom, Type, Sens; // Sens: "E", "S", "ES" or "" (not sent)
};
struct TOperationAttendue {
    int32_t Indice = 0;
    std::string Nom, Resultat;
    std::vector<TParametreAttendu> Parametres;
};
struct TInterfaceAttendue {
    std::string Nom, Guid, Parent;
    int32_t NombreEnProcessus = -1;
    std::vector<TOperationAttendue> Operations;
};

std::string Rogner(std::string s) {
    const auto debut = s.find_first_not_of(' '), fin = s.find_last_not_of(' ');
    return debut == std::string::npos ? std::string() : s.substr(debut, fin - debut + 1);
}

TParametreAttendu LireParametre(std::string ATexte) {
    TParametreAttendu p;
    std::string mode;
    for (const char* m : {"const ", "var ", "out "})
        if (ATexte.starts_with(m)) {
            mode = Rogner(m);
            ATexte = ATexte.substr(std::strlen(m));
        }
    std::string etiquette;
    if (const auto crochet = ATexte.find(" ["); crochet != std::string::npos) {
        etiquette = ATexte.substr(crochet + 2, ATexte.size() - crochet - 3);
        ATexte = ATexte.substr(0, crochet);
    }
    const auto deuxPoints = ATexte.find(':');
    p.Nom = Rogner(ATexte.substr(0, deuxPoints));
    p.Type = Rogner(ATexte.substr(deuxPoints + 1));
    if (etiquette == "not sent") p.Sens = "";
    else if (etiquette == "in-out" || mode == "var") p.Sens = "ES";
    else if (mode == "out") p.Sens = "S";
    else p.Sens = "E";
    return p;
}

std::vector<TInterfaceAttendue> LireTable() {
    std::ifstream fichier(TLX_TEST_DATA "/tests/data/declarations.txt");
    EXPECT_TRUE(fichier.good());
    std::vector<TInterfaceAttendue> table;
    std::string ligne;
    while (std::getline(fichier, ligne)) {
        if (ligne.empty() || ligne[0] == '#') continue;
        std::istringstream mots(ligne);
        if (ligne[0] == 'I') {
            TInterfaceAttendue i;
            mots >> i.Nom >> i.Guid >> i.Parent;
            if (!(mots >> i.NombreEnProcessus)) i.NombreEnProcessus = -1;
            table.push_back(std::move(i));
            continue;
        }
        TOperationAttendue o;
        mots >> o.Indice;
        std::string reste = Rogner(ligne.substr(ligne.find(' ') + 1));
        const auto ouvrante = reste.find('('), fermante = reste.rfind(')');
        o.Nom = reste.substr(0, ouvrante);
        if (fermante + 1 < reste.size()) o.Resultat = Rogner(reste.substr(fermante + 2));
        const std::string parametres = reste.substr(ouvrante + 1, fermante - ouvrante - 1);
        for (size_t debut = 0; debut < parametres.size();) {
            size_t fin = parametres.find("; ", debut);
            if (fin == std::string::npos) fin = parametres.size();
            o.Parametres.push_back(LireParametre(parametres.substr(debut, fin - debut)));
            debut = fin + 2;
        }
        table.back().Operations.push_back(std::move(o));
    }
    return table;
}

// The table's name of a type as its declaration describes it. Dynamic arrays are named by
// their elements; interfaces by the GUID of those the table names; objects by kind only.
std::string NomDeclare(const TDescriptionType& AType) {
    switch (AType.Genre) {
    case gtpTableauOuvert: return "array of " + ToUtf8(AType.Info->Name);
    case gtpObjet: return "<objet>";
    case gtpInterface:
    case gtpTableauInterfaces: return ToUtf8(GUIDToString(AType.Guid));
    case gtpValeur:
        // Sets and static arrays carry no name of their own: their kind only.
        if (AType.Info->Kind == tkSet) return "<set>";
        if (AType.Info->Kind == tkArray) return "<array>";
        if (AType.Info->Kind == tkDynArray && AType.Info->ElType)
            return "TArray<" + ToUtf8(AType.Info->ElType->Name) + ">";
        return ToUtf8(AType.Info->Name);
    }
    return "?";
}

std::string NomAttendu(const std::string& AType) {
    static const std::map<std::string, std::string> kAlias = {
        {"Real", "Double"},
        {"TColor", "Integer"},
        {"TCardinalDynArray", "TArray<Cardinal>"},
        {"TStringDynArray", "TArray<string>"},
        {"TByteDynArray", "TArray<Byte>"},
        {"TDomaineDynArray", "TArray<TypeDomaine>"},
        {"TypeNumerosEtDomaines", "TArray<TypeNumeroEtDomaine>"},
        {"TIntervalDatetimeDynArray", "TArray<TypeIntervalDateTime>"},
        {"TTypeDisponibiliteDynArray", "TArray<TypeDisponibilite>"},
        {"TypeDynArrayIndisponibiliteRencontre", "TArray<Cardinal>"},
        {"TTypeRelationEleveCompetenceDynArray", "TArray<TypeRelationEleveCompetence>"},
        {"TTypeRelationEleveSousItemDynArray", "TArray<TypeRelationEleveSousItem>"},
        {"TTypeRelationEleveElementPilierDynArray", "TArray<TypeRelationEleveElementPilier>"},
        {"TTypeRelationEvaluationSousItemDynArray", "TArray<TypeRelationEvaluationSousItem>"},
        {"TTypeRelationEvaluationEleveDynArray", "TArray<TypeRelationEvaluationEleve>"},
        // The trend of a report card's appraisal lives in the namespace of its unit, and the
        // orientation opinions' row in one apart from the enumeration of opinions it shares its
        // name with.
        {"TypeEvolution", "Type_Evolution::TypeEvolution"},
        {"TStringMatiereProgrammeDynArray", "TArray<TStringMatiereProgramme>"},
        {"TypeAvisOrientation", "TableBrv_AvisOrientation::TypeAvisOrientation"},
        {"TypeRefusMultiple", "TArray<TypeRefusCompte>"},
        {"TArrayProfilMessagerie", "TArray<TypeProfilMessagerie>"},
        {"TInfoGenerationSeances.TInfoPartitionDynArray", "TArray<TypeInfoPartition>"},
        {"TInfoGenerationSeances.TInfoPartieDynArray", "TArray<TypeInfoPartie>"},
        {"TInfoGenerationSeances.TPrecisionProfDynArray", "TArray<TypePrecisionProf>"},
        {"TInfoGenerationSeances.TPrecisionGroupeDynArray", "TArray<TypePrecisionGroupe>"},
        // The product that sent a message is one of the family's products.
        {"TypeProduitMessage", "TypeProduitVeltrane"},
        {"TFluxSerialisable", "<objet>"},
        {"TSubstitutionRessources", "<objet>"},
        // The rounding of marks shares its name with the mathematics helpers' own: it lives in the
        // namespace of its unit.
        {"TypeArrondi", "Type_Arrondi::TypeArrondi"},
        // The grid sequences' rows are named apart from the grid settings' sequence labels.
        {"TypeSequence", "TypeSequencePlaces"},
        {"IResultat", ToUtf8(GUIDToString(IResultat::IID))},
    };
    const auto alias = kAlias.find(AType);
    return alias == kAlias.end() ? AType : alias->second;
}

std::string Sens(const TypeModesParametre& AModes) {
    return std::string(AModes.Contains(mpEntrant) ? "E" : "") + (AModes.Contains(mpSortant) ? "S" : "");
}

// The differences of one declared service from its row, each naming its index; empty when none.
std::vector<std::string> Ecarts(const TInterfaceAttendue& AAttendue, const TDeclarationService& ADeclaration) {
    std::vector<std::string> ecarts;
    TInfoServiceInvocableAuto info(ADeclaration);
    const int32_t attendues = int32_t(AAttendue.Operations.size());
    if (info.NombreMethodes() - 3 != attendues)
        ecarts.push_back(ToUtf8(Format(u"%d operations declared, %d expected", info.NombreMethodes() - 3, attendues)));
    size_t premierParametre = 0;
    for (int32_t k = 0; k < std::min(attendues, info.NombreMethodes() - 3); ++k) {
        const TOperationAttendue& o = AAttendue.Operations[size_t(k)];
        const TDeclarationMethode& declaree = ADeclaration.Methodes[size_t(k)];
        TInfoMethodeServiceInvocable* methode = info.GetInfoMethodeDIndice(k + 3);
        const std::string ici = "index " + std::to_string(o.Indice) + " (" + o.Nom + "): ";
        if (o.Indice != k + 3) ecarts.push_back(ici + "the table's index is not its place");
        if (ToUtf8(methode->FNom) != o.Nom) {
            ecarts.push_back(ici + "found " + ToUtf8(methode->FNom));
            premierParametre += size_t(declaree.NombreParametres);
            continue;
        }
        const std::string resultat = declaree.Resultat ? NomDeclare(*declaree.Resultat) : std::string();
        const bool resultatSansNom = (resultat == "<set>" || resultat == "<array>") && o.Resultat.starts_with("Type");
        if (!resultatSansNom && resultat != (o.Resultat.empty() ? std::string() : NomAttendu(o.Resultat)))
            ecarts.push_back(ici + "result " + resultat + ", expected " + o.Resultat);
        if (declaree.NombreParametres != int32_t(o.Parametres.size())) {
            ecarts.push_back(ici + std::to_string(declaree.NombreParametres) + " parameters");
        } else {
            const int32_t decalage = declaree.Resultat ? 1 : 0;
            for (size_t p = 0; p < o.Parametres.size(); ++p) {
                const TParametreAttendu& attendu = o.Parametres[p];
                const TDeclarationParametre& d = ADeclaration.Parametres[premierParametre + p];
                const TInfoParametreServiceInvocable* entree = methode->GetIEmeInfoParametre(decalage + int32_t(p));
                const std::string type = NomDeclare(*d.Type);
                const bool sansNom = (type == "<set>" || type == "<array>") && attendu.Type.starts_with("Type");
                if (ToUtf8(entree->FNom) != attendu.Nom || (!sansNom && type != NomAttendu(attendu.Type)) ||
                    Sens(entree->FModes) != attendu.Sens)
                    ecarts.push_back(ici + "parameter " + std::to_string(p + 1) + " is " + ToUtf8(entree->FNom) +
                                     ": " + type + " (" + Sens(entree->FModes) + "), expected " + attendu.Nom +
                                     ": " + attendu.Type + " (" + attendu.Sens + ")");
            }
        }
        premierParametre += size_t(declaree.NombreParametres);
    }
    return ecarts;
}

} // namespace

TEST(TableDeclarations, EveryDeclaredServiceMatchesItsRow) {
    const std::vector<TInterfaceAttendue> table = LireTable();
    ASSERT_EQ(table.size(), 392u);
    std::vector<std::string> enAttente;
    int32_t comparees = 0;
    std::map<std::string, const TInterfaceAttendue*> parNom;
    for (const TInterfaceAttendue& i : table) parNom[i.Nom] = &i;
    for (const TInterfaceAttendue& ligne : table) {
        // A derived service holds its parent's operations first.
        TInterfaceAttendue i = ligne;
        if (i.Parent != "IInvokable" && i.Parent != "IInterface") {
            ASSERT_TRUE(parNom.count(i.Parent)) << i.Nom;
            std::vector<TOperationAttendue> operations = parNom[i.Parent]->Operations;
            operations.insert(operations.end(), i.Operations.begin(), i.Operations.end());
            i.Operations = std::move(operations);
        }
        const TGUID guid = StringToGUID(FromUtf8(i.Guid));
        const TDeclarationService* declaration = DeclarationServiceDe(guid);
        if (i.NombreEnProcessus >= 0) {
            // In process only: no descriptor may be built for it.
            EXPECT_FALSE(declaration) << i.Nom << " is in-process";
            const int32_t nombre = NombreOperationsServiceEnProcessus(guid);
            if (nombre < 0) {
                enAttente.push_back(i.Nom);
                continue;
            }
            EXPECT_EQ(nombre, i.NombreEnProcessus) << i.Nom;
            // Its operations, once declared, by name at each index.
            const auto operations = OperationsServiceEnProcessus(guid);
            if (operations.empty() || i.Operations.empty()) continue;
            ASSERT_EQ(operations.size(), i.Operations.size()) << i.Nom;
            for (size_t k = 0; k < operations.size(); ++k)
                EXPECT_EQ(ToUtf8(String(operations[k])), i.Operations[k].Nom) << i.Nom << " index " << k + 3;
            continue;
        }
        if (!declaration) {
            enAttente.push_back(i.Nom);
            continue;
        }
        ++comparees;
        EXPECT_EQ(ToUtf8(declaration->Nom), i.Nom);
        for (const std::string& ecart : Ecarts(i, *declaration)) ADD_FAILURE() << i.Nom << " " << ecart;
    }
    std::string attente;
    for (const std::string& nom : enAttente) attente += " " + nom;
    std::printf("%d declared services match their rows; %zu wait for their declaration:%s\n", comparees,
                enAttente.size(), attente.c_str());
}

// The comparison itself: an operation moved to another index fails, naming the index.
TEST(TableDeclarations, AMovedOperationFailsNamingItsIndex) {
    TInterfaceAttendue ligne{"IServicePays", "", "IInvokable", -1, {}};
    const std::vector<TInterfaceAttendue> table = LireTable();
    for (const TInterfaceAttendue& i : table)
        if (i.Nom == "IServicePays") ligne = i;
    ASSERT_GE(ligne.Operations.size(), 2u);
    const TDeclarationService* declaration = DeclarationServiceDe(StringToGUID(FromUtf8(ligne.Guid)));
    ASSERT_TRUE(declaration);
    EXPECT_TRUE(Ecarts(ligne, *declaration).empty());
    std::swap(ligne.Operations[0].Nom, ligne.Operations[1].Nom);
    const std::vector<std::string> ecarts = Ecarts(ligne, *declaration);
    ASSERT_FALSE(ecarts.empty());
    EXPECT_TRUE(ecarts[0].starts_with("index 3 (")) << ecarts[0];
}
