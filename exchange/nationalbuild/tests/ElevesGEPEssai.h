#pragma once
// The base with a mirror of pupils and guardians as the transfer of the pupil files writes it:
// the class "3A" and its division, the subject MATHS linked to its mirror subject, a base managed
// per pupil; the pupils, guardians and links added by the test.

#include "declarations/classes/ServicesClasses.h"
#include "declarations/mirrors/ServiceRelationMatiereMatiereGEP.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "exchange/nationalbuild/DonneesElevesGEP.h"
#include "exchange/nationalbuild/RecuperationGEP.h"
#include "exchange/nationalbuild/tests/MiroirsGEPEssai.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_RelationEleveGEPResponsableGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereEleveGEP.h"
#include "tables/mirrors/TableBrv_ResponsableGEP.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_CoordonneesMemoire.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"

struct TBaseElevesGEPEssai : TBaseMiroirsEssai {
    using TBaseMiroirsEssai::Eleve;
    using TBasePersonnesEssai::Eleve;
    TBaseElevesGEPEssai() {
        TBaseXiBrv* b = Base();
        Service<IServiceClasse>()->Creer(u"3A", false, Classe);
        Division3A = Division(u"3A", Principal);
        Service<IServiceMatiere>()->Creer(u"MATHEMATIQUES", u"MATHS", 0, 0, false, false, Maths);
        MathsGEP = Ligne<TypeMatiereGEP>(b->XiMatiereGEP(), [&](auto& m) {
            m.Code = u"MATHS";
            m.NumeroEtablissementBase = Principal;
        });
        uint32_t lien = 0;
        Service<IServiceRelationMatiereMatiereGEP>()->Creer(Maths, MathsGEP, u"MATHS", u"", lien);
        b->ParametresConfiguration()->SetGestionParEleves(true);
    }
    // A pupil of the division "3A" born on day ANaissance, with its memory coordinates.
    template <class F>
    uint32_t EleveGEP(const String& ANom, const String& APrenom, double ANaissance, F ACompleter) {
        TBaseXiBrv* b = Base();
        const uint32_t adresse = Ligne<TypeCoordonnees>(b->XiCoordonneesMemoire(), [&](auto& c) {
            c.Adresse1 = u"1 rue " + ANom;
            c.Email = APrenom + u"@ecole.fr";
        });
        return Ligne<TypeEleveGEP>(b->XiEleveGEP(), [&](TypeEleveGEP& e) {
            e.Nom = ANom;
            e.Prenom = APrenom;
            e.InfoNaissance.Date = TDateTime(ANaissance);
            e.NumeroDivision = Division3A;
            e.NumeroEtablissementBase = Principal;
            e.NumeroCoordonneesMemoire = adresse;
            e.ATraiter = true;
            ACompleter(e);
        });
    }
    uint32_t EleveGEP(const String& ANom, const String& APrenom, double ANaissance) {
        return EleveGEP(ANom, APrenom, ANaissance, [](TypeEleveGEP&) {});
    }
    template <class F>
    uint32_t ResponsableGEP(const String& ANom, const String& APrenoms, const String& AAdresse1, F ACompleter) {
        return Ligne<TypeResponsableGEP>(Base()->XiResponsableGEP(), [&](TypeResponsableGEP& r) {
            r.Nom = ANom;
            r.Prenoms = APrenoms;
            r.Adresse1 = AAdresse1;
            r.Telephone = u"0102030405";
            ACompleter(r);
        });
    }
    uint32_t ResponsableGEP(const String& ANom, const String& APrenoms, const String& AAdresse1) {
        return ResponsableGEP(ANom, APrenoms, AAdresse1, [](TypeResponsableGEP&) {});
    }
    uint32_t Lien(uint32_t AEleveGEP, uint32_t AResponsableGEP, uint32_t ARang) {
        return Ligne<TypeRelationEleveGEPResponsableGEP>(Base()->XiRelationEleveGEPResponsableGEP(), [&](auto& l) {
            l.NumeroEleveGEP = AEleveGEP;
            l.NumeroResponsableGEP = AResponsableGEP;
            l.ResponsableLegal = ARang;
        });
    }
    uint32_t MatiereDeEleveGEP(uint32_t AEleveGEP, uint32_t ARang) {
        return Ligne<TypeRelationMatiereEleveGEP>(Base()->XiRelationMatiereEleveGEP(), [&](auto& r) {
            r.NumeroEleveGEP = AEleveGEP;
            r.NumeroMatiereGEP = MathsGEP;
            r.Rang = ARang;
            r.ModaliteDElection = Obligatoire;
        });
    }
    // The pupil run of the establishment under the mode; the report. The build's state is put back.
    String Executer(TypeModesRecuperationGEP AMode, TypeOptionsChampsVidesGEP AOptions = {},
                    const std::vector<String>& AEnEchec = {}, int32_t ADernier = -1) {
        TRecuperationGEP& r = RecuperationGEP();
        const TRecuperationGEP avant = r;
        r.Mode = AMode;
        r.EtablissementsATraiter = std::vector<uint32_t>{Principal};
        const String rapport = RecupererDonneesEleves(Base(), AEnEchec, ADernier, AOptions);
        r = avant;
        return rapport;
    }
    // The base pupil linked to the mirror pupil; 0 when none.
    uint32_t EleveDe(uint32_t AEleveGEP) const {
        TypeEleve e;
        return Base()->XiEleve()->ChercherParEleveGEP(AEleveGEP, e);
    }
    // The guardian of that legal rank of the pupil; 0 when none.
    uint32_t Legal(uint32_t AEleve, uint32_t ARang) const {
        const uint32_t r = Base()->XiRelationEleveResponsable()->ChercherRelationDeRangLegal(AEleve, ARang);
        return r == 0 ? 0 : Base()->XiRelationEleveResponsable()->GetArticleExistant(r)->Contenu().NumeroResponsable;
    }
    uint32_t ResponsableNomme(const String& ANom, const String& APrenoms) const {
        const std::vector<uint32_t> r = Base()->XiResponsable()->NumerosResponsablesParNomEtPrenoms(ANom, APrenoms, false);
        return r.empty() ? 0 : r.front();
    }
    TypeResponsable Responsable(uint32_t ANumero) const {
        return Base()->XiResponsable()->GetArticleExistant(ANumero)->Contenu();
    }
    template <class T, class Table, class F>
    static void Changer(Table* ATable, uint32_t ANumero, F AChanger) {
        T r = ATable->GetArticleExistant(ANumero)->Contenu();
        AChanger(r);
        ATable->ModifierArticle(ANumero, r);
    }

    uint32_t Classe = 0, Division3A = 0, Maths = 0, MathsGEP = 0;
};
