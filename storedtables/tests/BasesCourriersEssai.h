#pragma once
// The letter templates, letters sent, signatures, mail and text-message templates and text
// messages sent: a base that holds each (rows naming rows made after deleted ones, so that
// numbers and idents differ once read back), the external-file configuration that gives the
// letters their folders, and the older records these tables read. Shared by their test and the
// fuzz targets of base files and stored tables, whose seeds they are.

#include "data/settings/I_ConfigurationFichierExterne.h"
#include "storedtables/tables/NetTableBrv_LettreEnvoyee.h"
#include "storedtables/tables/NetTableBrv_LettreType.h"
#include "storedtables/tables/NetTableBrv_MailSMS.h"
#include "storedtables/tests/BasesConseilsEssai.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace courriers_essai {

// The kinds of external files and their folders.
using TypeGenresFichiersEssai = std::vector<std::pair<uint32_t, const char16_t*>>;
// Letters (2), letters sent (3) and originals (11).
inline const TypeGenresFichiersEssai cGenresCourriersEssai = {{2u, u"Courrier"}, {3u, u"Envoyes"}, {11u, u"Originaux"}};

// The kinds under one folder, whatever the base's path.
class TConfigurationCourriersEssai : public TObjetInterfacable, public virtual IConfigurationFichierExterne {
public:
    explicit TConfigurationCourriersEssai(String ARacine, const TypeGenresFichiersEssai& AGenres = cGenresCourriersEssai)
        : TObjetInterfacable(true), FRacine(std::move(ARacine)) {
        for (auto [genre, dossier] : AGenres) {
            auto infos = std::make_unique<TInfosGenreFichierExterne>();
            infos->Genre = genre;
            infos->RepertoireRacinePrincipal = FRacine;
            infos->SousRepertoireGenre = dossier;
            FGenres.push_back(std::move(infos));
        }
    }
    void Initialiser(const String&) override {}
    String GetRepertoirePrincipal() override { return FRacine; }
    TInfosGenreFichierExterne* GetInfosGenre(uint32_t AGenre) override {
        for (auto& g : FGenres)
            if (g->Genre == AGenre) return g.get();
        return nullptr;
    }
    void GetGenres(std::vector<TInfosGenreFichierExterne*>& AGenres) override {
        AGenres.clear();
        for (auto& g : FGenres) AGenres.push_back(g.get());
    }

private:
    String FRacine;
    std::vector<std::unique_ptr<TInfosGenreFichierExterne>> FGenres;
};

class TInstanciateurCourriersEssai : public TInstanciateurConfigurationFichierExterne {
public:
    TInstanciateurCourriersEssai(String ARacine, TypeGenresFichiersEssai AGenres)
        : TInstanciateurConfigurationFichierExterne(nullptr), FRacine(std::move(ARacine)), FGenres(std::move(AGenres)) {}
    void CreerConfiguration(ComPtr<IConfigurationFichierExterne>& AConfiguration) override {
        AConfiguration = ComPtr<IConfigurationFichierExterne>(new TConfigurationCourriersEssai(FRacine, FGenres));
    }

private:
    String FRacine;
    TypeGenresFichiersEssai FGenres;
};

// Gives the base's external files the folders under ARacine.
inline void ConfigurerCourriersEssai(TBaseXiBrvEssai& B, const String& ARacine,
                                     const TypeGenresFichiersEssai& AGenres = cGenresCourriersEssai) {
    const ComPtr<IInstanciateurConfigurationFichierExterne> instanciateur(
        new TInstanciateurCourriersEssai(ARacine, AGenres));
    B.FichiersExternes->SetInstanciateurConfiguration(instanciateur.get());
    B.FichiersExternes->InitialiserConfiguration(u"");
}

// What a base filled by RemplirCourriersEssai holds, by article number.
struct TypeCourriersEssai {
    uint32_t Eleve = 0, Responsable = 0, Professeur = 0, Fichier = 0, Archive = 0, Entete = 0;
    uint32_t LettreType = 0, Relance = 0, LettreEnvoyee = 0, Signature = 0, MailType = 0, SMSType = 0,
             SMSEnvoye = 0;
};

inline uint32_t FichierCourrierEssai(TBaseXiBrvEssai& B, uint32_t AGenre, const String& AChemin) {
    TypeFichierExterne f{0, AGenre, AChemin, 12, u"00112233445566778899AABBCCDDEEFF"};
    return B.FichiersExternes->CreerArticle(f);
}

inline TypeCourriersEssai RemplirCourriersEssai(TBaseXiBrvEssai& B) {
    TypeCourriersEssai r;
    B.XiEleve()->Supprimer(liens_essai::EleveLiens(B, u"SORTI"));
    r.Eleve = liens_essai::EleveLiens(B, u"JANSSENS");
    r.Responsable = conseils_essai::Responsable(B, u"Goossens");
    r.Professeur = liens_essai::ProfesseurLiens(B, u"Claes");
    B.FichiersExternes->Supprimer(FichierCourrierEssai(B, 2, u"vieux.COU"));
    r.Fichier = FichierCourrierEssai(B, 2, u"Relance.COU");
    r.Archive = FichierCourrierEssai(B, 3, u"2025/lettre1.doc");
    TypeEnteteCP entete;
    B.Entetes->RemplirArticleDefaut(entete);
    entete.Libelle = u"Courrier";
    r.Entete = B.Entetes->CreerArticle(entete);

    TXiLettreType& lettres = *B.XiLettreType();
    TypeLettreTypeCP lettre;
    lettres.RemplirArticleDefaut(lettre);
    lettre.Libelle = u"Brouillon";
    lettre.NumeroFichierExterne = r.Fichier;
    lettres.Supprimer(lettres.CreerArticle(lettre));
    lettre.Libelle = u"Seconde relance";
    lettre._Categorie = CM_Absence;
    lettre._GenreDestinataire = GIM_Responsable;
    lettre._GenreCible = GIM_Eleve;
    r.Relance = lettres.CreerArticle(lettre);
    lettre._OrigineCreation = OCLT_Utilisateur;
    lettre.Libelle = u"Première relance";
    lettre.IdentLettreTypeSuivante = lettres.IdentDeNumero(r.Relance);
    lettre.DelaiLettreTypeSuivante = 8;
    lettre.DateCreation = TDateTime(46000.5);
    lettre.ProposeeParDefaut = true;
    lettre.ProduitsUtilisateurs = TypeProduitsMessage{PVQ_TLX, PVQ_VARENTA};
    lettre._OptionsVisibilite = 36;
    lettre.FichierPresent = true;
    lettre.NumeroEntete = r.Entete;
    r.LettreType = lettres.CreerArticle(lettre);

    TypeLettreEnvoyeeCP envoyee;
    B.XiLettreEnvoyee()->RemplirArticleDefaut(envoyee);
    envoyee._GenreDestinataire = GIM_Responsable;
    envoyee.NomDestinataire = u"Peeters";
    envoyee.NumeroDestinataire = r.Responsable;
    envoyee._GenreCible = GIM_Eleve;
    envoyee.NomCible = u"JANSSENS";
    envoyee.NomClasseCible = u"2B";
    envoyee.NumeroCible = r.Eleve;
    envoyee._Categorie = CM_Absence;
    envoyee.DateEnvoi = TDateTime(46010.25);
    envoyee.NumeroFichierExterne = r.Archive;
    envoyee.LibelleLettreType = u"Première relance";
    envoyee.NumeroLettreType = r.LettreType;
    envoyee.ProduitEnvoyeur = PVQ_VARENTA;
    envoyee.NumeroEntete = r.Entete;
    envoyee.Media = TypeMediaLettreEnvoyee{MLE_Lettre, MLE_Courriel};
    r.LettreEnvoyee = B.XiLettreEnvoyee()->CreerArticle(envoyee);

    TypeSignatureCP signature{0, OCE_Utilisateur, u"Proviseur", {0xFF, 0xD8, 0x01}};
    r.Signature = B.XiSignature()->CreerArticle(signature);
    TypeMailTypeCP mail{0,
                        OCMT_Utilisateur,
                        2,
                        u"Réunion",
                        u"Réunion parents",
                        u"Bonjour,\r\nà jeudi.",
                        TypeProduitsMessage{PVQ_TLX},
                        32};
    r.MailType = B.XiMailType()->CreerArticle(mail);
    TypeSMSTypeCP sms{0,
                      OCSMST_Utilisateur,
                      GIM_Responsable,
                      CM_Retard,
                      u"Retard bus",
                      u"Bus en retard.",
                      true,
                      TypeProduitsMessage{PVQ_VARENTA},
                      36};
    r.SMSType = B.XiSMSType()->CreerArticle(sms);
    TypeSMSEnvoyeCP envoye{};
    envoye.VASMID = u"A1B2C3";
    envoye.DateEnvoi = TDateTime(46011.75);
    envoye._GenreCible = GIM_Eleve;
    envoye.NomCible = u"JANSSENS";
    envoye.NomClasseCible = u"2B";
    envoye.NumeroCible = r.Eleve;
    envoye._GenreDestinataire = GIM_Responsable;
    envoye.NomDestinataire = u"Peeters";
    envoye.TelDestinataire = u"+32 470 00 00 00";
    envoye.NumeroDestinataire = r.Responsable;
    envoye.LibelleSMSType = u"Retard bus";
    envoye.NumeroSMSType = r.SMSType;
    envoye.Texte = u"Bus en retard.";
    envoye.CodeStatut = 200;
    envoye.Erreur = u"";
    envoye.Cout = 0.065;
    envoye.ProduitEnvoyeur = PVQ_TLX;
    envoye.EstExtrait = true;
    r.SMSEnvoye = B.XiSMSEnvoye()->CreerArticle(envoye);
    return r;
}

// Older records ---------------------------------------------------------------------------------

template <uint16_t N>
TypeChaineCourte<N> CourteEssai(std::u16string_view ATexte) {
    return TypeChaineCourte<N>(StringView(ATexte.data(), ATexte.size()));
}

} // namespace courriers_essai
