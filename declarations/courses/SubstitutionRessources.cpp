#include "declarations/courses/SubstitutionRessources.h"

#include "declarations/IdentsErreurs.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "queries/schema/BaseXiBrv.h"
#include "storage/ContexteSerialisationNetBase.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>
#include <vector>

TLX_CLASS_IMPL(TSubstitutionRessources)

namespace {

// Readable by its class name wherever the declarations are linked.
struct TDeclarationSubstitutionRessources {
    TDeclarationSubstitutionRessources() { TSubstitutionRessources::ClassInfo.DeclarerMetaInfoClasse(); }
} g_declarationSubstitutionRessources;

constexpr uint32_t SemainesSubstitution = 52;
// A link's ident and one ident a week.
constexpr int64_t OctetsParLienSubstitution = 4 * (1 + SemainesSubstitution);

// The table of the resources of a link's kind.
TXiClientServeur_* TableRessourcesDuLien(TXiRelationCoursRessource* ALiens, uint32_t ALien) {
    TypeRelationCoursRessource l;
    if (!ALiens->TryLireArticle(ALien, l)) throw EExceptionArticleInexistant(ALiens, ALien);
    TXiClientServeur_* table =
        ALiens->AssocGenre()
            ? ALiens->AssocGenre()->TableDuGenre(TypeInfo<TypeGenreRessource>(), l.GenreRessource)
            : nullptr;
    if (!table) throw EExceptionArticleInexistant(ALiens, ALien);
    return table;
}

} // namespace

void TSubstitutionRessources::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    if (!FBase) throw EWriteError(rtl_messages::SWriteError);
    TXiRelationCoursRessource* liens = FBase->XiRelationCoursRessource();
    const TypeDomaineHebdomadaire filtre = FDomaineFiltre;
    AFormateur->Write(&filtre, TypeInfo<TypeDomaineHebdomadaire>());
    AFormateur->WriteString(idents_erreurs::NomStockeTable(liens));
    std::vector<uint32_t> numeros;
    numeros.reserve(FVecteurs.size());
    for (const auto& [lien, vecteur] : FVecteurs)
        if (vecteur) numeros.push_back(lien);
    std::sort(numeros.begin(), numeros.end());
    AFormateur->WriteInteger(int32_t(numeros.size()));
    for (uint32_t lien : numeros) {
        idents_erreurs::EcrireIdent(AFormateur, liens, lien);
        TXiClientServeur_* ressources = TableRessourcesDuLien(liens, lien);
        const TVecteurSemaineCardinal& vecteur = *FVecteurs.at(lien);
        for (uint32_t semaine = 1; semaine <= SemainesSubstitution; ++semaine) {
            const uint32_t r = vecteur.GetValeur(TypeIntervalleDomaineHebdomadaire(semaine));
            if (r == 0)
                AFormateur->WriteCardinal(0);
            else
                idents_erreurs::EcrireIdent(AFormateur, ressources, r);
        }
    }
}

void TSubstitutionRessources::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    TypeDomaineHebdomadaire filtre;
    AFormateur->Read(&filtre, TypeInfo<TypeDomaineHebdomadaire>());
    auto* liens = dynamic_cast<TXiRelationCoursRessource*>(idents_erreurs::TableStockee(AFormateur));
    if (!liens) throw EReadError(rtl_messages::SReadError);
    // Only a school base holds the link table; the one named must be the reading base's.
    ComPtr<IContexteSerialisation> contexte = AFormateur->GetContexte();
    auto* base = static_cast<TBaseXiBrv*>(
        dynamic_cast<TBaseXi*>(contexte->GetObjet(TContexteSerialisationNetBase::SNomBaseXi)));
    if (!base || base->XiRelationCoursRessource() != liens) throw EReadError(rtl_messages::SReadError);
    int32_t nombre = 0;
    AFormateur->ReadInteger(nombre);
    TStream* flux = AFormateur->GetStream();
    if (nombre < 0 || (flux && int64_t(nombre) * OctetsParLienSubstitution > flux->Size() - flux->Position()))
        throw EReadError(rtl_messages::SReadError);
    std::unordered_map<uint32_t, std::unique_ptr<TVecteurSemaineCardinal>> vecteurs;
    for (int32_t i = 0; i < nombre; ++i) {
        const uint32_t lien = idents_erreurs::LireNumero(AFormateur, liens);
        TXiClientServeur_* ressources = TableRessourcesDuLien(liens, lien);
        auto vecteur = std::make_unique<TVecteurSemaineCardinal>();
        for (uint32_t semaine = 1; semaine <= SemainesSubstitution; ++semaine) {
            uint32_t ident = 0;
            AFormateur->ReadCardinal(ident);
            vecteur->SetValeur(TypeIntervalleDomaineHebdomadaire(semaine),
                               ident == 0 ? 0 : ressources->NumeroDeIdentVerifie(ident));
        }
        if (!vecteurs.emplace(lien, std::move(vecteur)).second) throw EReadError(rtl_messages::SReadError);
    }
    FVecteurs = std::move(vecteurs);
    FDomaineFiltre = TypeDomaine(filtre);
    FBase = base;
}
