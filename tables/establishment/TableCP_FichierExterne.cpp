#include "tables/establishment/TableCP_FichierExterne.h"

#include "tables/establishment/CheminFichierExterne.h"

#include "data/settings/FluxSerialisable.h"
#include "foundation/crypto/Empreintes.h"
#include "foundation/files/Path.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/text/Comparaisons.h"

#include <memory>

TLX_CLASS_IMPL(TXiFichierExterne_Base)
TLX_CLASS_IMPL(TXiFichierExterne)

namespace {
bool EstSeparateur(char16_t C) {
    return C == u'\\' || C == u'/';
}

bool EstResultatFichierExterne(const EResultat& AErreur) {
    ComPtr<IResultat> resultat;
    const_cast<EResultat&>(AErreur).GetResultat(resultat);
    return ObjetDe<TResultatFichierExterne>(resultat.get()) != nullptr;
}
} // namespace

String TXiFichierExterne::Checksum(TStream& AFlux) {
    const int64_t position = AFlux.Position();
    TypeEmpreinteMD5 empreinte;
    AFlux.SetPosition(0);
    Md5DeFlux(AFlux, empreinte);
    AFlux.SetPosition(position);
    return AnsiUpperCase(DigestEnHexa(empreinte));
}

TXiFichierExterne_Base::TXiFichierExterne_Base() {
    IndexGenreChemin = DeclarerIndex(true, {u"Genre", u"CheminRelatif"});
}

ComPtr<IConfigurationFichierExterne> TXiFichierExterne::GetConfiguration() {
    if (!FConfiguration && FInstanciateur) FInstanciateur->CreerConfiguration(FConfiguration);
    return FConfiguration;
}

void TXiFichierExterne::InitialiserConfiguration(const String& AChemin) {
    FConfiguration = nullptr;
    if (ComPtr<IConfigurationFichierExterne> configuration = GetConfiguration()) configuration->Initialiser(AChemin);
}

TInfosGenreFichierExterne* TXiFichierExterne::InfosGenre(uint32_t AGenre) {
    ComPtr<IConfigurationFichierExterne> configuration = GetConfiguration();
    return configuration ? configuration->GetInfosGenre(AGenre) : nullptr;
}

std::vector<TInfosGenreFichierExterne*> TXiFichierExterne::GenresFichiersExternes() {
    std::vector<TInfosGenreFichierExterne*> genres;
    if (ComPtr<IConfigurationFichierExterne> configuration = GetConfiguration()) configuration->GetGenres(genres);
    return genres;
}

String TXiFichierExterne::RepertoirePrincipal() {
    ComPtr<IConfigurationFichierExterne> configuration = GetConfiguration();
    return configuration ? configuration->GetRepertoirePrincipal() : String();
}

String TXiFichierExterne::GetRepertoireRacine(uint32_t AGenre) {
    const TInfosGenreFichierExterne* infos = InfosGenre(AGenre);
    return infos ? infos->RepertoireRacine() : String();
}

String TXiFichierExterne::RepertoireRacinePrincipal(uint32_t AGenre) {
    const TInfosGenreFichierExterne* infos = InfosGenre(AGenre);
    return infos ? infos->RepertoireRacinePrincipal : String();
}

String TXiFichierExterne::SousRepertoireGenre(uint32_t AGenre) {
    const TInfosGenreFichierExterne* infos = InfosGenre(AGenre);
    return infos ? infos->SousRepertoireGenre : String();
}

bool TXiFichierExterne::ExisteFichier(uint32_t AGenre, const String& ACheminRelatif) {
    TypeFichierExterne cle{};
    cle.Genre = AGenre;
    cle.CheminRelatif = ACheminRelatif;
    return IndexGenreChemin->ChercherPremier(cle) != 0;
}

namespace {
// The length of a name's normal form by the path rule (its "." parts and their separators left
// out), for a name the rule accepts.
size_t LongueurNomNormal(const String& ANom) {
    size_t longueur = 0, parties = 0, debut = 0;
    for (;;) {
        size_t fin = debut;
        while (fin < ANom.size() && !EstSeparateur(ANom[fin])) ++fin;
        if (!(fin - debut == 1 && ANom[debut] == u'.')) {
            longueur += fin - debut;
            ++parties;
        }
        if (fin == ANom.size()) break;
        debut = fin + 1;
    }
    return parties == 0 ? 0 : longueur + parties - 1;
}
} // namespace

uint32_t TXiFichierExterne::NumeroDuFichierEquivalent(uint32_t AGenre, const String& ANom, uint32_t ASauf) {
    // A kind holds a year's letters: the length of the normal form, read in place, leaves out
    // nearly every record before a comparison that builds both forms.
    const size_t longueur = LongueurNomNormal(ANom);
    TypeFichierExterne cle{};
    cle.Genre = AGenre;
    auto parcours = IndexGenreChemin->ParcoursDepuisCle(cle, 1);
    while (parcours.Suivant() && parcours.Article().Genre == AGenre) {
        const String& nom = parcours.Article().CheminRelatif;
        if (parcours.Numero() != ASauf && LongueurNomNormal(nom) == longueur &&
            NomsRelatifsFichierExterneIdentiques(nom, ANom))
            return parcours.Numero();
    }
    return 0;
}

std::vector<uint32_t> TXiFichierExterne::NumerosDuGenre(uint32_t AGenre) {
    TypeFichierExterne cle{};
    cle.Genre = AGenre;
    std::vector<uint32_t> numeros;
    auto parcours = IndexGenreChemin->ParcoursDepuisCle(cle);
    while (parcours.Suivant() && parcours.Article().Genre == AGenre) numeros.push_back(parcours.Numero());
    return numeros;
}

String TXiFichierExterne::NomFichier(uint32_t ANumero) {
    TArticle<TypeFichierExterne>* article = GetArticle(ANumero, 0);
    if (!article) return String();
    const String& chemin = article->Contenu().CheminRelatif;
    size_t debut = chemin.size();
    while (debut > 0 && !EstSeparateur(chemin[debut - 1]) && chemin[debut - 1] != u':') --debut;
    return chemin.substr(debut);
}

String TXiFichierExterne::CheminComplet(uint32_t ANumero) {
    TArticle<TypeFichierExterne>* article = GetArticle(ANumero, 0);
    if (!article) return String();
    return CheminFichierExterneDansRacine(GetRepertoireRacine(article->Contenu().Genre), article->Contenu().CheminRelatif);
}

String TXiFichierExterne::CheminCompletDuGenre(uint32_t AGenre, const String& ACheminRelatif) {
    return CheminFichierExterneDansRacine(GetRepertoireRacine(AGenre), ACheminRelatif);
}

String TXiFichierExterne::CheminRelatifPrincipal(uint32_t ANumero, bool AAvecSousRepertoire) {
    TArticle<TypeFichierExterne>* article = GetArticle(ANumero, 0);
    if (!article) return String();
    const TypeFichierExterne& f = article->Contenu();
    return AAvecSousRepertoire ? TPath::Make(SousRepertoireGenre(f.Genre), f.CheminRelatif) : f.CheminRelatif;
}

String TXiFichierExterne::CheminRelatifDepuisComplet(const String& ACheminComplet, const String& ARacine) {
    const size_t n = ARacine.size() + (ARacine.empty() || ARacine.back() != u'\\' ? 1 : 0);
    return n < ACheminComplet.size() ? ACheminComplet.substr(n) : String();
}

TFluxSerialisable* TXiFichierExterne::ChargerContenu(uint32_t ANumero) {
    try {
        TypeFichierExterne f;
        if (!TryLireArticle(ANumero, f)) TResultatFichierExterne::Lever(CodeFichierExterneArticleInexistant);
        const String chemin = CheminComplet(ANumero);
        auto flux = std::make_unique<TFluxSerialisable>();
        try {
            if (chemin.empty()) throw EFOpenError(u"");
            flux->LoadFromFile(chemin);
        } catch (const EResultat&) {
            throw;
        } catch (const Exception&) {
            TResultatFichierExterne::Lever(CodeFichierExterneErreurCopieFlux);
        }
        // A record marked as having lost its file (size 0, no checksum) reads back an empty file.
        const bool videSansEmpreinte = f.Taille == 0 && f.Checksum.empty();
        if (flux->Size() != f.Taille ||
            (!videSansEmpreinte && !AnsiSameText(TXiFichierExterne::Checksum(*flux), f.Checksum)))
            TResultatFichierExterne::Lever(CodeFichierExterneDesynchronise);
        flux->SetPosition(0);
        return flux.release();
    } catch (const EResultat& e) {
        if (EstResultatFichierExterne(e)) throw;
        TResultatFichierExterne::Lever(CodeFichierExterneIndetermine);
    } catch (const std::exception&) {
        TResultatFichierExterne::Lever(CodeFichierExterneIndetermine);
    }
}

bool TXiFichierExterne::VerifierFichier(uint32_t ANumero, bool& AExiste) {
    AExiste = false;
    try {
        TypeFichierExterne f;
        if (!TryLireArticle(ANumero, f)) return false;
        const String chemin = CheminComplet(ANumero);
        if (chemin.empty() || !TPath::Exists(chemin)) return true;
        TMemoryStream flux;
        try {
            flux.LoadFromFile(chemin);
        } catch (const Exception&) {
            return true; // there, but not readable
        }
        AExiste = flux.Size() == f.Taille && AnsiSameText(TXiFichierExterne::Checksum(flux), f.Checksum);
        return true;
    } catch (...) {
        return false;
    }
}
