#include "querytest.h"

void QueryTest::envelope(int singleLeaf, int twoLeaf, int roof, const QString &roofElement)
{
    f().RA1H_Desf = singleLeaf;
    f().RA2H_Desf = twoLeaf;
    f().RA_Cub_Desf = roof;
    f().RA_Cub_Desf_Elem_constr = roofElement;
}
