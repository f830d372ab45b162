#include "ui/echanges/TextesEtablissement.h"

#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/establishment/TableBrv_GenreEtablissement.h"

#include <optional>

namespace {

std::optional<TypeEtablissementBase> EtablissementBase(TBaseXiBrv& ABase, uint32_t AEtablissement) {
    TXiEtablissementBase* table = ABase.XiEtablissementBase();
    if (!table || AEtablissement == 0) return std::nullopt;
    for (uint32_t n : table->TousLesNumeros()) {
        TypeEtablissementBase e;
        if (table->TryLireArticle(n, e) && e.NumeroEtablissement == AEtablissement) return e;
    }
    return std::nullopt;
}

} // namespace

String LibelleGenreEtablissement(TBaseXiBrv& ABase, uint32_t AEtablissement) {
    TypeEtablissement e;
    TypeGenreEtablissement genre;
    if (!ABase.XiEtablissement() || !ABase.XiEtablissement()->TryLireArticle(AEtablissement, e)) return String();
    if (e.NumeroGenreEtablissement == 0 || !ABase.XiGenreEtablissement() ||
        !ABase.XiGenreEtablissement()->TryLireArticle(e.NumeroGenreEtablissement, genre))
        return String();
    return genre.Libelle;
}

String DateFichiersSconetEtablissement(TBaseXiBrv& ABase, uint32_t AEtablissement, const String& AFormat) {
    const std::optional<TypeEtablissementBase> e = EtablissementBase(ABase, AEtablissement);
    if (!e || !(double(e->DateFichiersSconet) > 0)) return String();
    return FormatDateTime(AFormat, e->DateFichiersSconet);
}

String CheminExportationVarentaEtablissement(TBaseXiBrv& ABase, uint32_t AEtablissement) {
    const std::optional<TypeEtablissementBase> e = EtablissementBase(ABase, AEtablissement);
    return e ? e->CheminExportationVarenta : String();
}

String NomCompletEtablissement(TBaseXiBrv& ABase, uint32_t AEtablissement) {
    TypeEtablissement e;
    if (!ABase.XiEtablissement() || !ABase.XiEtablissement()->TryLireArticle(AEtablissement, e)) return String();
    return Format(u"%s %s - %s", {LibelleGenreEtablissement(ABase, AEtablissement), e.Nom, e.NumeroRNE});
}
